#include "nickname.h"

#include "connection/wire_protocol.h"
#include "core/command_line.h"
#include "core/dialogue.h"
#include "core/parlavox.h"
#include "core/settings.h"
#include "platform/label.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

namespace {

constexpr qsizetype MaximumLength = 32;

const QString crlf = QStringLiteral("\r\n");

QString title(bool greek) {
    return greek ? QStringLiteral("Ορισμός ψευδωνύμου") : QStringLiteral("Nickname definition");
}

QString askNickname(Parlavox& p) {
    const QString prompt =
        p.IsGreek ? QStringLiteral("Πληκτρολογήστε το ψευδώνυμο που θέλετε να ") +
                        QStringLiteral("αποκτήσετε.") + crlf + crlf +
                        QStringLiteral("Μπορείτε να πληκτρολογήσετε από 1 μέχρι και ") +
                        QStringLiteral("32 χαρακτήρες.")
                  : QStringLiteral("Type the nickname you want to acquire.") + crlf + crlf +
                        QStringLiteral("You may type from 1 and up to 32 characters.");
    return p.prompter().inputBox(prompt, title(p.IsGreek), p.LocalNickname);
}

void tellTooLong(Parlavox& p) {
    const QString text =
        p.IsGreek ? QStringLiteral("Το ψευδώνυμο δεν πρέπει να υπερβαίνει τους ") +
                        QStringLiteral("32 χαρακτήρες.")
                  : QStringLiteral("The nickname must not contain more than 32 characters.");
    p.prompter().messageBox(text, title(p.IsGreek), Prompt::Buttons::Ok, Prompt::Icon::Information,
                            Prompt::Answer::Ok);
}

} // namespace

void CommandNick(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear) {
    RunHandler(p, "232", Closing::Focus, [&] {
        QString nickname = ArgumentAfterKeyword(p.CommandArgument);
        for (;;) {
            if (nickname.isEmpty())
                nickname = askNickname(p);
            if (nickname.isEmpty()) {
                commands.setFocus();
                return;
            }
            if (nickname.size() <= MaximumLength)
                break;
            tellTooLong(p);
            nickname.clear();
        }
        p.LocalNickname = nickname;
        Settings::write(p, Settings::Nickname, nickname);
        p.frmMain().lblLocalNickname->setText(nickname);
        AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
        SendToPeer(p, socket, NicknameChange(p));
        commands.setFocus();
    });
}

void NickMenuAction(Parlavox& p) {
    FrmMain& f = p.frmMain();
    p.CommandArgument = QStringLiteral("/NICK");
    p.DialogueEntry.clear();
    CommandNick(p, *f.sckControl, *f.rtbData, *f.rtbCommands, false);
}
