// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// The File menu's folder and logging actions, also run by their commands and by the start-up
// questions.
void LogFolderAction(Parlavox& p);    // mnuFileLogFolder
void MacrosFolderAction(Parlavox& p); // mnuFileMacrosFolder
void LogRecordAction(Parlavox& p);    // mnuFileLogRecord: toggles logging
