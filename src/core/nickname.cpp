// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nickname.h"

#include "connection/wire_protocol.h"
#include "core/command_line.h"
#include "core/core_messages.h"
#include "core/dialogue.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

namespace {

// Changes the local nickname from the command's argument or an input box, asking again while it is
// too long. Only an accepted name gets past the loop, to be stored, saved, shown in the window and
// sent to the peer. The length counts UTF-16 units, so a character outside the basic plane takes
// two of the 32.
constexpr qsizetype MaximumLength = 32;

QString askNickname(Parlavox& p) {
    return CoreMessages::ask(p, CoreMessages::Id::NicknameAsk, p.LocalNickname);
}

} // namespace

void CommandNick(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear) {
    RunHandler(p, "232", Closing::Focus, [&] {
        QString nickname = ArgumentAfterKeyword(p.CommandArgument);
        for (;;) {
            if (nickname.isEmpty())
                nickname = askNickname(p);
            // Nothing has been changed yet, so cancelling keeps the old name and the typed
            // command.
            if (nickname.isEmpty()) {
                commands.setFocus();
                return;
            }
            if (nickname.size() <= MaximumLength)
                break;
            CoreMessages::show(p, CoreMessages::Id::NicknameTooLong);
            // Makes the next turn ask instead of refusing the same name again.
            nickname.clear();
        }
        // Must come before NicknameChange, which is given only p.
        p.LocalNickname = nickname;
        Settings::write(p, Settings::Nickname, nickname);
        p.frmMain().lblLocalNickname->setText(nickname);
        AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
        SendToPeer(p, socket, NicknameChange(p));
        commands.setFocus();
    });
}
