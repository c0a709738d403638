#include "font_size.h"

#include "core/command_line.h"
#include "core/dialogue.h"
#include "core/number_check.h"
#include "core/parlavox.h"
#include "core/typing_format.h"
#include "platform/locale_services.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 11;

const QString crlf = QStringLiteral("\r\n");

QString title(bool greek) {
    return greek ? QStringLiteral("Ορισμός μεγέθους γραμματοσειράς")
                 : QStringLiteral("Font size definition");
}

QString askSize(Parlavox& p) {
    const QString smallest = QString::number(SmallestSize);
    const QString largest = QString::number(LargestSize);
    const QString prompt =
        p.IsGreek ? QStringLiteral("Πληκτρολογήστε το μέγεθος που θέλετε να έχει η ") +
                        QStringLiteral("γραμματοσειρά.") + crlf + crlf +
                        QStringLiteral("Μπορείτε να πληκτρολογήσετε έναν αριθμό από το ") +
                        smallest + QStringLiteral(" μέχρι και το ") + largest + QStringLiteral(".")
                  : QStringLiteral("Type the font size.") + crlf + crlf +
                        QStringLiteral("You may type a number between ") + smallest +
                        QStringLiteral(" and ") + largest + QStringLiteral(" inclusive.");
    return p.prompter().inputBox(prompt, title(p.IsGreek),
                                 LocaleServices::formatDecimal(p.LocalFontSize));
}

void tellRange(Parlavox& p) {
    const QString smallest = QString::number(SmallestSize);
    const QString largest = QString::number(LargestSize);
    const QString text =
        p.IsGreek ? QStringLiteral("Το μέγεθος της γραμματοσειράς πρέπει να είναι ") +
                        QStringLiteral("μεταξύ του ") + smallest + QStringLiteral(" και του ") +
                        largest + QStringLiteral(".")
                  : QStringLiteral("The font size must be between ") + smallest +
                        QStringLiteral(" and ") + largest + QStringLiteral(" inclusive.");
    p.prompter().messageBox(text, title(p.IsGreek), Prompt::Buttons::Ok, Prompt::Icon::Information,
                            Prompt::Answer::Ok);
}

} // namespace

void CommandFontSize(Parlavox& p, SocketControl& socket, RichTextBox& dialogue,
                     RichTextBox& commands, bool clear) {
    RunHandler(p, "235", Closing::Focus, [&] {
        QString size = ArgumentAfterKeyword(p.CommandArgument);
        for (;;) {
            if (size.isEmpty())
                size = askSize(p);
            if (size.isEmpty())
                break;
            if (const std::optional<std::int32_t> points =
                    IntegerInRange(size, SmallestSize, LargestSize)) {
                p.LocalFontSize = *points;
                ApplyTypingFormat(p);
                AppendToDialogue(p, dialogue, p.DialogueEntry, commands, clear, socket);
                break;
            }
            tellRange(p);
            size.clear();
        }
        commands.setFocus();
    });
}

void FontSizeMenuAction(Parlavox& p) {
    FrmMain& f = p.frmMain();
    p.CommandArgument = QStringLiteral("/SIZE");
    p.DialogueEntry.clear();
    CommandFontSize(p, *f.sckControl, *f.rtbData, *f.rtbCommands, false);
}
