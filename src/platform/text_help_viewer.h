// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "help_viewer.h"

#include <QPointer>

#include <functional>

class HelpPopup;
class HelpWindow;
class QWidget;

// Shows our own help files (help_file.h): the contents in a help window of its own, a topic as
// a What's This popup. A missing file or topic is said in the interface language.
class TextHelpViewer final : public HelpViewer {
public:
    TextHelpViewer(std::function<bool()> isGreek, std::function<QWidget*()> parent);
    ~TextHelpViewer() override;

    void showContents(const QString& helpFile) override;
    void showTopic(const QString& helpFile, int topic) override;

    HelpWindow* window() const;
    HelpPopup* popup() const;

private:
    std::function<bool()> isGreek_;
    std::function<QWidget*()> parent_;
    QPointer<HelpWindow> window_;
    QPointer<HelpPopup> popup_;
};
