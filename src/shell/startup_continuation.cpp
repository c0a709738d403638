// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_continuation.h"

#include "core/parlavox.h"
#include "core/typing_format.h"
#include "files/file_messages.h"
#include "files/folder_actions.h"
#include "files/folders.h"
#include "macros/macro_actions.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

namespace {

// Logging that is on needs a folder that exists; the person chooses one or logging stops. A
// failure report that ends the program also ends the questions.
void checkLogFolder(Parlavox& p) {
    while (!p.isEnded() && p.LogDialogue && !FolderExists(p.LogFolder)) {
        if (FileMessages::show(p, FileMessages::Id::LogFolderNeededToRecord) ==
            Prompt::Answer::Yes) {
            LogFolderAction(p);
            continue;
        }
        p.LogFolder.clear();
        LogRecordAction(p);
        FileMessages::show(p, FileMessages::Id::LoggingSuspended);
        return;
    }
}

// The macros folder question is the one every macro operation asks; declining it empties the
// folder in memory only, so that it comes back at the next start.
void checkMacrosFolder(Parlavox& p) {
    if (p.isEnded() || EnsureMacrosFolder(p) || p.isEnded())
        return;
    FileMessages::show(p, FileMessages::Id::MacrosUnavailable);
}

} // namespace

void ContinueStartup(Parlavox& p) {
    FrmMain& f = p.frmMain();
    f.show();
    ApplyTypingFormat(p);
    f.rtbCommands->setFocus();
    checkLogFolder(p);
    checkMacrosFolder(p);
}
