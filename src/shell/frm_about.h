// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class CommandButton;
class Label;
class Parlavox;
class ProportionalResizer;

// The About box: the program's title, version, description and terms, and a button that starts
// the platform's System Information program. Built afresh at every opening, so that its texts
// follow the interface language of the moment.
class FrmAbout : public QDialog {
    Q_OBJECT

public:
    FrmAbout(Parlavox& p, QWidget* parent);
    ~FrmAbout() override;

    // The opening steps, before the box is shown: texts, version and placement.
    void load();

    Label* picIcon;
    Label* lblTitle;
    Label* lblVersion;
    Label* lblDescription;
    Label* lblDisclaimer;
    CommandButton* cmdOK;
    CommandButton* cmdSysInfo;
    ProportionalResizer* freeSizer1;

private:
    void buildElements();
    void wireEvents();
    void setTexts();
    void placeOverMainWindow();

    Parlavox& p_;
};

// Help, About, its commands and the copyright elements: the About box, modally; the caller
// waits until it is closed.
void ShowAboutBox(Parlavox& p);
