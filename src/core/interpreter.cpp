// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interpreter.h"

#include "connection/wire_protocol.h"
#include "core/collapse_spaces.h"
#include "core/command.h"
#include "core/command_line.h"
#include "core/dialogue.h"
#include "core/history.h"
#include "core/log_categories.h"
#include "core/macro_substitution.h"
#include "core/nickname_fill.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/yield.h"
#include "platform/key_ascii.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

namespace {

// Turns Enter in the command box into an action. The line goes into the history, a macro file may
// replace the box's content, and the keyword then picks a command; without a match the line is
// sent as a chat message. The steps hand their text on through p.CommandArgument and
// p.DialogueEntry, so their order matters. Messages and action lines go to the peer before they
// are shown in the dialogue.
NicknameFill nicknames(Parlavox& p, const QString& actionKeyword) {
    NicknameFill fill;
    fill.actionKeyword = actionKeyword;
    fill.localNickname = p.LocalNickname;
    fill.remoteNickname = p.RemoteNickname;
    fill.connected = p.frmMain().sckControl->State() == SocketControl::sckConnected;
    return fill;
}

// Also empties the command box, so callers must have read its content before. With an empty entry,
// emptying the box is what remains.
void showAndClear(Parlavox& p) {
    FrmMain& f = p.frmMain();
    AppendToDialogue(p, *f.rtbData, p.DialogueEntry, *f.rtbCommands, true, *f.sckControl);
}

void sendActionLine(Parlavox& p, const QString& typedKeyword) {
    YieldToEvents(p);
    p.DialogueEntry = FillInNicknames(p.frmMain().rtbCommands->TextRTF(),
                                      nicknames(p, KeywordInRtf(typedKeyword)));
    // Good for one entry: appending it puts a space where the nickname label would be and resets
    // the flag, so it must be set before showAndClear.
    p.NextEntryIsAction = true;
    SendToPeer(p, *p.frmMain().sckControl, ActionMessage(p, p.DialogueEntry));
    showAndClear(p);
    YieldToEvents(p);
}

void sendMessage(Parlavox& p) {
    YieldToEvents(p);
    p.DialogueEntry = FillInNicknames(p.frmMain().rtbCommands->TextRTF(), nicknames(p, QString()));
    SendToPeer(p, *p.frmMain().sckControl, p.DialogueEntry);
    showAndClear(p);
    YieldToEvents(p);
}

void runProcedure(Parlavox& p, CommandProcedure procedure) {
    FrmMain& f = p.frmMain();
    // Procedures such as CommandNick append p.DialogueEntry; left as it was, the previous message
    // would be shown again.
    p.DialogueEntry.clear();
    procedure(p, *f.sckControl, *f.rtbData, *f.rtbCommands, true);
}

void act(Parlavox& p, const Command& command, const QString& typedKeyword) {
    switch (command.kind) {
    case CommandKind::ClearThen:
        p.DialogueEntry.clear();
        // The entry is empty, so this clears the typed command from the box before the action
        // runs.
        showAndClear(p);
        command.action(p);
        break;
    case CommandKind::CollapsedProcedure:
        p.CommandArgument = CollapseSpaces(p, *p.frmMain().sckControl);
        runProcedure(p, command.procedure);
        break;
    case CommandKind::Procedure:
        runProcedure(p, command.procedure);
        break;
    case CommandKind::Exit:
        runProcedure(p, command.procedure);
        YieldToEvents(p);
        // Read only after the procedure has run and pending events have been handled.
        if (p.ExitConfirmed)
            p.Unload();
        break;
    case CommandKind::ActionLine:
        sendActionLine(p, typedKeyword);
        break;
    }
}

void interpretLine(Parlavox& p) {
    RichTextBox& commands = *p.frmMain().rtbCommands;
    // Stored before a macro replaces the content, so that recalling gives back the typed line and
    // not the macro's text.
    AddToHistory(p, commands);
    if (const std::optional<QString> macro = MacroFileForLine(p, commands.Text())) {
        qCDebug(lcMacros) << "running the macro" << *macro;
        commands.LoadFile(*macro, RichTextBox::FileType::RichText);
    }
    // Read again because a macro may just have been loaded; its text can hold a command, but is
    // not looked up as another macro.
    p.CommandArgument = commands.Text();
    const QString typedKeyword = KeywordAsTyped(p.CommandArgument);
    // The lookup takes capitals, so "/size" finds "/SIZE"; the typed form is kept for action
    // lines, which look for it in the text.
    const Command* command = p.commandFor(typedKeyword.toUpper());
    YieldToEvents(p);
    if (command)
        act(p, *command, typedKeyword);
    else
        sendMessage(p);
    YieldToEvents(p);
}

} // namespace

void CommandBoxKeyPress(Parlavox& p, int& keyAscii) {
    RunHandler(p, "204", Closing::Focus, [&] {
        // User input stays queued meanwhile, so that later keys are not handled in the middle of
        // this one.
        YieldToEvents(p, QEventLoop::ExcludeUserInputEvents);
        if (keyAscii == KeyAscii::LineFeed) {
            keyAscii = 0;
            return;
        }
        if (keyAscii != KeyAscii::CarriageReturn)
            return;
        keyAscii = 0;
        if (p.frmMain().rtbCommands->Text().isEmpty())
            return;
        interpretLine(p);
    });
}
