#include "startup_continuation.h"

#include "core/parlavox.h"
#include "core/typing_format.h"
#include "files/folder_actions.h"
#include "files/folders.h"
#include "macros/macro_actions.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

QString logFolderQuestion(bool greek) {
    if (greek) {
        return QStringLiteral("Η εφαρμογή πρέπει να γνωρίζει τον φάκελλο μέσα στον "
                              "οποίο θα γίνεται η καταγραφή των διαλόγων σας.") +
               crlf + crlf +
               QStringLiteral("Το μήνυμα αυτό εμφανίζεται διότι έχετε μεν επιλέξει "
                              "να γίνεται καταγραφή των διαλόγων σας, ΑΛΛΑ είτε "
                              "δεν έχετε ορίσει "
                              "κάποιο φάκελλο, ή ο φάκελλος που έχετε ήδη ορίσει "
                              "δεν έγινε δυνατόν να εντοπισθεί από την εφαρμογή.") +
               crlf + crlf +
               QStringLiteral("Αν δεν ορίσετε τώρα έναν φάκελλο, δεν θα μπορέσετε "
                              "να καταγράψετε τους διαλόγους σας.") +
               crlf + crlf + QStringLiteral("Θέλετε να ορίσετε τώρα έναν φάκελλο;");
    }
    return QStringLiteral("The application needs to know the folder that will hold "
                          "the logs of your dialogues.") +
           crlf + crlf +
           QStringLiteral("This message is being displayed because you have selected "
                          "to record your dialogues, BUT you either "
                          "have not defined such a folder, or the folder you have "
                          "already defined could not be located by this application.") +
           crlf + crlf +
           QStringLiteral("If you don't define such a folder now, you will not be "
                          "able to record your dialogues.") +
           crlf + crlf + QStringLiteral("Would you like to define such a folder now?");
}

bool askYesNo(Parlavox& p, const QString& text, const QString& title) {
    return p.prompter().messageBox(text, title, Prompt::Buttons::YesNo, Prompt::Icon::Question,
                                   Prompt::Answer::Yes) == Prompt::Answer::Yes;
}

void tell(Parlavox& p, const QString& text, const QString& title) {
    p.prompter().messageBox(text, title, Prompt::Buttons::Ok, Prompt::Icon::Information,
                            Prompt::Answer::Ok);
}

// Logging that is on needs a folder that exists; the person chooses one or logging stops. A
// failure report that ends the program also ends the questions.
void checkLogFolder(Parlavox& p) {
    while (!p.isEnded() && p.LogDialogue && !FolderExists(p.LogFolder)) {
        if (askYesNo(p, logFolderQuestion(p.IsGreek),
                     p.IsGreek ? QStringLiteral("Καταγραφή διαλόγου")
                               : QStringLiteral("Dialogue logging"))) {
            LogFolderAction(p);
            continue;
        }
        p.LogFolder.clear();
        LogRecordAction(p);
        tell(p,
             p.IsGreek ? QStringLiteral("Η καταγραφή των διαλόγων σας ακυρώθηκε.")
                       : QStringLiteral("Dialogue logging has been suspended."),
             p.IsGreek ? QStringLiteral("Καταγραφή διαλόγων") : QStringLiteral("Dialogue logging"));
        return;
    }
}

// The macros folder question is the one every macro operation asks; declining it empties the
// folder in memory only, so that it comes back at the next start.
void checkMacrosFolder(Parlavox& p) {
    if (p.isEnded() || EnsureMacrosFolder(p) || p.isEnded())
        return;
    tell(p,
         p.IsGreek ? QStringLiteral("Δεν θα μπορείτε να ανακαλέσετε ή/και να "
                                    "αποθηκεύσετε τις μακροεντολές σας.")
                   : QStringLiteral("You won't be able to save and/or recall "
                                    "your macros."),
         p.IsGreek ? QStringLiteral("Ορισμός φακέλλου μακροεντολών")
                   : QStringLiteral("Macros folder definition"));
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
