// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/main_window_design.h"

#include <QMainWindow>

#include <vector>

class Label;
class ProportionalResizer;
class QAction;
class QMenu;
class QTimer;
class RichTextBox;
class Shape;
class SocketControl;
class ToggleButton;

// The main window: status panel, dialogue box, command box with the format toggles, menu bar.
// Its elements carry their design names; the handlers live with their subsystems and are
// connected in one place (main_window_events.cpp).
class FrmMain : public QMainWindow {
    Q_OBJECT

public:
    // The menu comes from the command rows, which the window does not know.
    explicit FrmMain(std::vector<MainWindowDesign::MenuItem> menu, QWidget* parent = nullptr);
    ~FrmMain() override;

    // Twips (1/1440 inch) at the screen's resolution.
    int twipsToPixels(int twips) const;
    // The menu titles and items in menu order; a null name is a separator.
    const std::vector<MainWindowDesign::MenuItem>& menuItems() const { return menu_; }

    // The close request from anywhere but code is routed to the exit question; an unload from
    // code passes.
    void unloadFromCode();
    // Asks the window to close as the platform does (the close button, the session ending): the
    // request reaches closeRequested, whose handler decides.
    void requestClose();

    Label* lblStatus;
    Label* lblCurrentDateTime;
    Label* lblChatStartDateTime;
    Label* lblLocalIP;
    Label* lblLocalPort;
    Label* lblChatDuration;
    Label* lblRemoteIP;
    Label* lblRemotePort;
    Label* lblBytesSent;
    Label* lblBytesReceived;
    Label* picCopyright;
    Label* lblCopyright;
    QWidget* picShape;
    Shape* shpStatus;
    Label* lblLocalNickname;
    Label* lblRemoteNickname;
    RichTextBox* rtbData;
    RichTextBox* rtbCommands;
    Label* lblColor;
    ToggleButton* chkBold;
    ToggleButton* chkItalics;
    ToggleButton* chkUnderline;

    RichTextBox* rtbRemote; // hidden: turns formatted text into plain text
    SocketControl* sckControl;
    QTimer* tmrTimer;
    ProportionalResizer* freeSizer1; // keeps the layout proportional; raises the continuation

    QMenu* mnuFile;
    QAction* mnuFileMacrosFolder;
    QAction* mnuFileLogFolder;
    QAction* mnuFileLogRecord;
    QAction* mnuFileLogOpen;
    QAction* mnuFileLogSaveAs;
    QAction* mnuFileExit;
    QMenu* mnuComm;
    QAction* mnuCommWait;
    QAction* mnuCommCall;
    QAction* mnuCommCancel;
    QAction* mnuCommClose;
    QAction* mnuCommRefresh;
    QAction* mnuCommEncrypt;
    QAction* mnuCommPortMapping;
    QMenu* mnuFormat;
    QAction* mnuFormatFontBold;
    QAction* mnuFormatFontItalics;
    QAction* mnuFormatFontUnderline;
    QAction* mnuFormatFontSize;
    QAction* mnuFormatFontColor;
    QAction* mnuFormatFontSettings;
    QAction* mnuFormatBackcolorDialogue;
    QAction* mnuFormatBackcolorCommands;
    QMenu* mnuTools;
    QAction* mnuToolsNick;
    QAction* mnuToolsEditMacros;
    QAction* mnuToolsSaveMacro;
    QAction* mnuToolsClearDialogue;
    QAction* mnuToolsClearCommands;
    QAction* mnuToolsClearHistory;
    QAction* mnuToolsDate;
    QAction* mnuToolsTime;
    QAction* mnuToolsAlwaysOnTop;
    QAction* mnuToolsNotificationText;
    QAction* mnuToolsLanguageEnglish;
    QAction* mnuToolsLanguageGreek;
    QMenu* mnuHelp;
    QAction* mnuHelpDetailed;
    QAction* mnuHelpAbout;

signals:
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildElements();
    // Each element at its design place and back colour, the tab order by design tab index.
    void placeElements(const QWidget& client);
    void buildMenus();
    // The window around a client area of the design size, below the menu bar.
    QSize designSize() const;

    std::vector<MainWindowDesign::MenuItem> menu_;
    bool unloading_ = false;
    bool shownBefore_ = false;
};
