// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_actions.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "files/file_messages.h"
#include "files/folders.h"
#include "platform/common_dialogs.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

#include <QAction>

namespace {

// Asks for a folder starting in the current one (or the program's); cancelling keeps the folder.
void chooseFolder(Parlavox& p, QString& folder, FileMessages::Text title,
                  const Settings::Key& key) {
    FolderDialogRequest request;
    request.initialFolder = FolderExists(folder) ? folder : p.programFolder();
    request.title = FileMessages::text(title, p.IsGreek);
    const std::optional<QString> chosen = p.dialogs().chooseFolder(request);
    if (!chosen)
        return;
    folder = WithTrailingSeparator(*chosen);
    Settings::write(p, key, folder);
}

// Logging needs a folder that exists: asks for one for as long as it is missing; false, and the
// person told so, when the person declines.
bool ensureLogFolder(Parlavox& p) {
    // Cancelling the folder dialog leaves the folder missing, so the question returns; only an
    // answer other than Yes gives up.
    while (p.LogFolder.isEmpty() || !FolderExists(p.LogFolder)) {
        if (FileMessages::show(p, FileMessages::Id::LogFolderNeeded) != Prompt::Answer::Yes) {
            FileMessages::show(p, FileMessages::Id::LoggingImpossible);
            return false;
        }
        LogFolderAction(p);
    }
    return true;
}

} // namespace

void LogFolderAction(Parlavox& p) {
    RunHandler(p, "239", Closing::Focus, [&] {
        if (p.LogDialogue && p.LogActive) {
            FileMessages::show(p, FileMessages::Id::LogFolderInUse);
            return;
        }
        chooseFolder(p, p.LogFolder, FileMessages::Text::LogFolderTitle, Settings::LogFolder);
    });
}

void MacrosFolderAction(Parlavox& p) {
    RunHandler(p, "244", Closing::Focus, [&] {
        chooseFolder(p, p.MacrosFolder, FileMessages::Text::MacrosFolderTitle,
                     Settings::MacrosFolder);
    });
}

void LogRecordAction(Parlavox& p) {
    RunHandler(p, "238", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        if (f.mnuFileLogRecord->isChecked()) {
            f.mnuFileLogRecord->setChecked(false);
            p.LogDialogue = false;
        } else {
            if (!ensureLogFolder(p)) {
                f.rtbCommands->setFocus();
                return;
            }
            // Switched on only after the folder is found: with LogDialogue already true during a
            // chat, LogFolderAction would refuse and ensureLogFolder would ask without end.
            f.mnuFileLogRecord->setChecked(true);
            p.LogDialogue = true;
        }
        Settings::write(p, Settings::LogDialogue, Settings::fromBoolean(p.LogDialogue));
        f.rtbCommands->setFocus();
    });
}
