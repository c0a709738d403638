// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ole_color.h"

#include <QString>

#include <array>
#include <cstdint>

// The one set of variables every window, handler and shared procedure of a running copy reads and
// writes, under the names the whole program uses.
struct SharedState {
    QString SettingsFilePath;
    QString GreekHelpFile;
    QString EnglishHelpFile;
    QString ProgramTitle;
    QString AuthorName;
    bool IsGreek = false;
    bool ExitConfirmed = false;
    QString IdentificationText;
    bool IsWaiting = false;
    bool IsCalling = false;
    bool IsConnected = false;
    bool UseDateStamp = false;
    bool UseTimeStamp = false;
    bool NextEntryIsRemote = false;
    bool NextEntryIsAction = false;
    std::int16_t HistoryUpFrom = 1;
    std::int16_t HistoryDownFrom = -1;
    std::array<QString, 51> History{QStringLiteral("0")};
    QString LogFolder;
    bool LogDialogue = false;
    QString DialogueFileFilter;
    QString LogFileName;
    bool LogActive = false;
    bool AlwaysOnTop = false;
    // Ask the home router to forward the port of a wait ("General" / "PortMapping").
    bool MapPort = false;
    // A desktop notification of a message shows its text; off, only who sent one.
    bool ShowNotificationText = true;
    QString MacrosFolder;
    QString MacroToRun;
    QString MacroFontName;
    bool MacroBold = false;
    bool MacroItalic = false;
    bool MacroStrikethru = false;
    bool MacroUnderline = false;
    OleColor MacroColor = 0;
    double MacroFontSize = 0;
    QString LocalFontName;
    bool LocalBold = false;
    bool LocalItalic = false;
    bool LocalStrikethrough = false;
    bool LocalUnderline = false;
    OleColor LocalColor = 0;
    double LocalFontSize = 0;
    QString LocalHostName;
    QString LocalIP;
    std::int32_t LocalPort = 0;
    QString LocalNickname;
    QString CommandArgument;
    QString DialogueEntry;
    QString RemoteHost;
    QString RemoteIP;
    std::int32_t RemotePort = 0;
    QString RemoteNickname;
    std::int32_t MacroListIndex = -1;
    // Calls are made encrypted, and only encrypted callers are taken.
    bool EncryptCalls = false;

    // The help file of the interface language in force (the common dialog's help file).
    QString HelpFile;
};
