#include "folder_actions.h"

#include "core/parlavox.h"
#include "core/settings.h"
#include "files/folders.h"
#include "platform/common_dialogs.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

#include <QAction>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Asks for a folder starting in the current one (or the program's); cancelling keeps the folder.
void chooseFolder(Parlavox& p, QString& folder, const QString& englishTitle,
                  const QString& greekTitle, const Settings::Key& key) {
    FolderDialogRequest request;
    request.initialFolder = FolderExists(folder) ? folder : p.programFolder();
    request.title = p.IsGreek ? greekTitle : englishTitle;
    const std::optional<QString> chosen = p.dialogs().chooseFolder(request);
    if (!chosen)
        return;
    folder = WithTrailingSeparator(*chosen);
    Settings::write(p, key, folder);
}

QString logFolderQuestion(bool greek) {
    if (greek) {
        return QStringLiteral("Η εφαρμογή πρέπει να γνωρίζει τον φάκελλο μέσα στον "
                              "οποίο θα γίνεται η καταγραφή των διαλόγων σας.") +
               crlf + crlf +
               QStringLiteral("Το μήνυμα αυτό εμφανίζεται είτε διότι δεν έχετε ορίσει "
                              "κάποιο φάκελλο, ή διότι ο φάκελλος που έχετε ήδη ορίσει "
                              "δεν έγινε δυνατόν να εντοπισθεί από την εφαρμογή.") +
               crlf + crlf +
               QStringLiteral("Αν δεν ορίσετε τώρα έναν φάκελλο, δεν θα μπορέσετε "
                              "να καταγράψετε τους διαλόγους σας.") +
               crlf + crlf + QStringLiteral("Θέλετε να ορίσετε τώρα έναν φάκελλο;");
    }
    return QStringLiteral("The application needs to know the folder that will hold "
                          "the logs of your dialogues.") +
           crlf + crlf +
           QStringLiteral("This message is being displayed because you either "
                          "have not defined such a folder, or the folder you have "
                          "already defined could not be located by this application.") +
           crlf + crlf +
           QStringLiteral("If you don't define such a folder now, you will not be "
                          "able to record your dialogues.") +
           crlf + crlf + QStringLiteral("Would you like to define such a folder now?");
}

// Logging needs a folder that exists: asks for one for as long as it is missing; false, and the
// person told so, when the person declines.
bool ensureLogFolder(Parlavox& p) {
    const QString title =
        p.IsGreek ? QStringLiteral("Καταγραφή διαλόγου") : QStringLiteral("Dialogue logging");
    while (p.LogFolder.isEmpty() || !FolderExists(p.LogFolder)) {
        const Prompt::Answer answer =
            p.prompter().messageBox(logFolderQuestion(p.IsGreek), title, Prompt::Buttons::YesNo,
                                    Prompt::Icon::Question, Prompt::Answer::Yes);
        if (answer != Prompt::Answer::Yes) {
            p.prompter().messageBox(
                p.IsGreek ? QStringLiteral("Η καταγραφή των διαλόγων σας είναι αδύνατον "
                                           "να πραγματοποιηθεί.")
                          : QStringLiteral("The logs of your dialogues cannot be recorded."),
                title, Prompt::Buttons::Ok, Prompt::Icon::Information, Prompt::Answer::Ok);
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
            const QString text =
                p.IsGreek ? QStringLiteral("Η καταγραφή του διαλόγου σας με τον απομακρυσμένο "
                                           "υπολογιστή βρίσκεται σε εξέλιξη και για τον λόγο "
                                           "αυτό δεν επιτρέπεται τώρα η αλλαγή του φακέλλου "
                                           "καταγραφής.")
                          : QStringLiteral("The messages you are exchanging with the remote "
                                           "computer are being recorded and for this reason "
                                           "you are not allowed to change the log folder "
                                           "at this time.");
            p.prompter().messageBox(text,
                                    p.IsGreek ? QStringLiteral("Ορισμός φακέλλου καταγραφής")
                                              : QStringLiteral("Log folder definition"),
                                    Prompt::Buttons::Ok, Prompt::Icon::Critical,
                                    Prompt::Answer::Ok);
            return;
        }
        chooseFolder(p, p.LogFolder,
                     QStringLiteral("Select the folder that will hold the logs of your dialogues"),
                     QStringLiteral("Επιλέξτε τον φάκελλο στον οποίο θα καταγράφονται οι "
                                    "διάλογοί σας"),
                     Settings::LogFolder);
    });
}

void MacrosFolderAction(Parlavox& p) {
    RunHandler(p, "244", Closing::Focus, [&] {
        chooseFolder(p, p.MacrosFolder,
                     QStringLiteral("Select the folder that will hold your macros"),
                     QStringLiteral("Επιλέξτε τον φάκελλο που θα περιέχει τις μακροεντολές σας"),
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
            f.mnuFileLogRecord->setChecked(true);
            p.LogDialogue = true;
        }
        Settings::write(p, Settings::LogDialogue, Settings::fromBoolean(p.LogDialogue));
        f.rtbCommands->setFocus();
    });
}
