// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_actions.h"

#include "core/interpreter.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "files/file_messages.h"
#include "files/folder_actions.h"
#include "files/folders.h"
#include "macros/macro_files.h"
#include "macros/macro_messages.h"
#include "macros/macro_names.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

#include <optional>

namespace {

using MacroMessages::Id;

constexpr int Enter = 13;

// Asks for the name until the person gives a usable one; nothing when the person gives up.
std::optional<QString> askName(Parlavox& p) {
    QString name;
    for (;;) {
        name = MacroMessages::ask(p, Id::SaveMacroName, name);
        if (name.isEmpty()) {
            if (MacroMessages::show(p, Id::SaveMacroNoName) == Prompt::Answer::Yes)
                return std::nullopt;
            continue;
        }
        if (!IsValidName(name)) {
            MacroMessages::show(p, Id::SaveMacroIncorrectName);
            continue;
        }
        if (!IsMacroFile(p, MacroPath(p, name)))
            return name;
        if (MacroMessages::show(p, Id::SaveMacroNameExists, name) == Prompt::Answer::Yes)
            return name;
    }
}

void saveMacro(Parlavox& p) {
    RichTextBox& commands = *p.frmMain().rtbCommands;
    if (!EnsureMacrosFolder(p)) {
        MacroMessages::show(p, Id::SaveMacroNoFolder);
        return;
    }
    if (commands.Text().isEmpty()) {
        if (MacroMessages::show(p, Id::SaveMacroNothing) == Prompt::Answer::Yes)
            EditMacrosAction(p);
        return;
    }
    const std::optional<QString> name = askName(p);
    if (!name)
        return;
    const QString path = MacroPath(p, *name);
    RefuseNonMacroTarget(p, path);
    commands.SaveFile(path, RichTextBox::FileType::RichText);
    commands.setText(QString());
}

// A copy ended by one of the editor's handlers unwinds this operation once the editor has closed.
void showEditor(Parlavox& p) {
    const EventLoopScope editor(p);
    p.runMacroEditor(p);
    editor.closed();
}

void editMacros(Parlavox& p) {
    FrmMain& f = p.frmMain();
    if (!EnsureMacrosFolder(p)) {
        MacroMessages::show(p, Id::EditMacrosNoFolder);
    } else if (p.runMacroEditor) {
        showEditor(p);
        if (!p.MacroToRun.isEmpty()) {
            f.rtbCommands->setTextRTF(p.MacroToRun);
            p.MacroToRun.clear();
            int key = Enter;
            CommandBoxKeyPress(p, key);
        }
    }
    f.rtbCommands->setFocus();
}

} // namespace

bool EnsureMacrosFolder(Parlavox& p) {
    while (p.MacrosFolder.isEmpty() || !FolderExists(p.MacrosFolder)) {
        if (FileMessages::show(p, FileMessages::Id::MacrosFolderNeeded) != Prompt::Answer::Yes) {
            p.MacrosFolder.clear();
            return false;
        }
        MacrosFolderAction(p);
        if (p.isEnded())
            return false;
    }
    return true;
}

void SaveMacroAction(Parlavox& p) {
    RunHandler(p, "245", Closing::Focus, [&] {
        saveMacro(p);
        p.frmMain().rtbCommands->setFocus();
    });
}

void EditMacrosAction(Parlavox& p) {
    // No error branch of its own: the editor, the folder choice and the command box report
    // their failures. Only the end of the copy inside one of them is passed on.
    const HandlerScope scope(p);
    try {
        editMacros(p);
    } catch (const ProgramEnded&) {
        if (scope.nested())
            throw;
    }
}
