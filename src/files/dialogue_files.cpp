#include "dialogue_files.h"

#include "core/parlavox.h"
#include "platform/common_dialogs.h"
#include "platform/file_bytes.h"
#include "platform/prompter.h"
#include "platform/rich_text_box.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

#include <QFileInfo>

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString rtf = QStringLiteral("rtf");
const QString txt = QStringLiteral("txt");

enum class Direction { Load, Save };

bool isPlainText(const QString& extension) {
    return extension.toUpper() == QStringLiteral("TXT");
}

RichTextBox::FileType fileTypeOf(const QString& extension) {
    return isPlainText(extension) ? RichTextBox::FileType::PlainText
                                  : RichTextBox::FileType::RichText;
}

QString filterOf(const QString& extension, bool greek) {
    if (isPlainText(extension))
        return greek ? QStringLiteral("Έγγραφο κειμένου (*.txt)|*.txt")
                     : QStringLiteral("Text document (*.txt)|*.txt|");
    return greek ? QStringLiteral("Μορφή εμπλουτισμένου κειμένου (*.rtf)|*.rtf")
                 : QStringLiteral("Rich text format (*.rtf)|*.rtf");
}

QString dialogTitle(Direction direction, const QString& extension, bool greek) {
    const QString start =
        direction == Direction::Load
            ? (greek ? QStringLiteral("Φόρτωμα διαλόγου ως ") : QStringLiteral("Load dialogue as "))
            : (greek ? QStringLiteral("Αποθήκευση διαλόγου ως ")
                     : QStringLiteral("Save dialogue as "));
    return start + extension.toUpper();
}

QString extensionRefusal(const QString& extension, bool greek) {
    if (greek)
        return QStringLiteral("Δεν επιτρέπεται να τροποποιήσετε την κατάληξη «.") + extension +
               QStringLiteral("».");
    return QStringLiteral("You may not alter the '.") + extension.toLower() +
           QStringLiteral("' extension.");
}

QString tooLargeText(const QString& path, bool greek) {
    const QString name = QFileInfo(path).fileName();
    const qint64 mebibytes = FileBytes::MaximumSize / (1024 * 1024);
    if (greek)
        return QStringLiteral("Το αρχείο «%1» είναι μεγαλύτερο από %2 MiB και δεν μπορεί "
                              "να φορτωθεί ως διάλογος.")
            .arg(name, QString::number(mebibytes));
    return QStringLiteral("The file '%1' is larger than %2 MiB and cannot be loaded as a "
                          "dialogue.")
        .arg(name, QString::number(mebibytes));
}

QString loadQuestion(bool greek, bool caution) {
    QString text =
        greek ? QStringLiteral("Πατήστε το «Ναι» για να φορτώσετε έναν διάλογο από "
                               "αρχείο μορφής εμπλουτισμένου κειμένου.") +
                    crlf + crlf +
                    QStringLiteral("Πατήστε το «Όχι» για να φορτώσετε έναν διάλογο από "
                                   "αρχείο μορφής απλού κειμένου.") +
                    crlf + crlf +
                    QStringLiteral("Πατήστε το «Άκυρο» για να ακυρώσετε την διδακασία του "
                                   "φορτώματος.")
              : QStringLiteral("Click 'Yes' to load a dialogue from a rich text "
                               "format file.") +
                    crlf + crlf +
                    QStringLiteral("Click 'No' to load a dialogue from a plain text "
                                   "format file.") +
                    crlf + crlf + QStringLiteral("Click 'Cancel' to cancel the load process.");
    if (caution) {
        text += crlf + crlf +
                (greek ? QStringLiteral("ΠΡΟΣΟΧΗ: Το τρέχον περιεχόμενο του διαλόγου, θα "
                                        "αντικατασταθεί από αυτό που θα φορτωθεί.")
                       : QStringLiteral("CAUTION: The current contents of the dialogue, will "
                                        "be replaced by the dialogue that will be loaded."));
    }
    return text;
}

QString saveQuestion(bool greek) {
    if (greek) {
        return QStringLiteral("Πατήστε το «Ναι» για να αποθηκεύσετε τον διάλογο "
                              "σε αρχείο μορφής εμπλουτισμένου κειμένου.") +
               crlf + crlf +
               QStringLiteral("Πατήστε το «Όχι» για να αποθηκεύσετε τον διάλογο "
                              "σε αρχείο μορφής απλού κειμένου.") +
               crlf + crlf +
               QStringLiteral("Πατήστε το «Άκυρο» για να ακυρώσετε την διαδικασία "
                              "της αποθηκεύσεως.");
    }
    return QStringLiteral("Click 'Yes' to save the dialogue in a rich text "
                          "format file.") +
           crlf + crlf +
           QStringLiteral("Click 'No' to save the dialogue in a plain text "
                          "format file.") +
           crlf + crlf + QStringLiteral("Click 'Cancel' to cancel the save process.");
}

// Shows the file dialog until the person picks a name with the format's extension or cancels.
std::optional<QString> pickFile(Parlavox& p, CommonDialogs& dialogs, Direction direction,
                                const QString& extension) {
    for (;;) {
        const bool greek = p.IsGreek;
        const QString title = dialogTitle(direction, extension, greek);
        p.DialogueFileFilter = filterOf(extension, greek);
        FileDialogRequest request;
        request.initialFolder = p.LogFolder;
        request.title = title;
        request.fileName = direction == Direction::Save ? p.LogFileName : QString();
        request.filter = p.DialogueFileFilter;
        request.defaultExtension = extension;
        request.mustExist = direction == Direction::Load;
        request.confirmOverwrite = direction == Direction::Save;
        const std::optional<FileDialogResult> chosen =
            direction == Direction::Load ? dialogs.openFile(request) : dialogs.saveFile(request);
        if (!chosen)
            return std::nullopt;
        if (!chosen->extensionDiffers)
            return chosen->path;
        p.prompter().messageBox(extensionRefusal(extension, greek), title, Prompt::Buttons::Ok,
                                Prompt::Icon::Critical, Prompt::Answer::Ok);
    }
}

} // namespace

void LoadDialogueAction(Parlavox& p) {
    FrmMain& f = p.frmMain();
    const Prompt::Answer answer = p.prompter().messageBox(
        loadQuestion(p.IsGreek, !f.rtbData->Text().isEmpty()),
        p.IsGreek ? QStringLiteral("Φόρτωμα διαλόγου") : QStringLiteral("Load dialogue"),
        Prompt::Buttons::YesNoCancel, Prompt::Icon::Question, Prompt::Answer::Yes);
    if (answer == Prompt::Answer::Yes)
        LoadDialogue(p, p.dialogs(), rtf, *f.rtbData, *f.rtbCommands, *f.sckControl);
    else if (answer == Prompt::Answer::No)
        LoadDialogue(p, p.dialogs(), txt, *f.rtbData, *f.rtbCommands, *f.sckControl);
}

void SaveDialogueAsAction(Parlavox& p) {
    FrmMain& f = p.frmMain();
    const QString title =
        p.IsGreek ? QStringLiteral("Αποθήκευση διαλόγου ως") : QStringLiteral("Save dialogue as");
    if (f.rtbData->Text().isEmpty()) {
        p.prompter().messageBox(p.IsGreek ? QStringLiteral("Δεν υπάρχει διάλογος προς αποθήκευση.")
                                          : QStringLiteral("There is no dialogue to save."),
                                title, Prompt::Buttons::Ok, Prompt::Icon::Information,
                                Prompt::Answer::Ok);
        f.rtbCommands->setFocus();
        return;
    }
    const Prompt::Answer answer =
        p.prompter().messageBox(saveQuestion(p.IsGreek), title, Prompt::Buttons::YesNoCancel,
                                Prompt::Icon::Question, Prompt::Answer::Yes);
    if (answer == Prompt::Answer::Yes)
        SaveDialogueAs(p, p.dialogs(), rtf, *f.rtbData, *f.rtbCommands, *f.sckControl);
    else if (answer == Prompt::Answer::No)
        SaveDialogueAs(p, p.dialogs(), txt, *f.rtbData, *f.rtbCommands, *f.sckControl);
}

void LoadDialogue(Parlavox& p, CommonDialogs& dlgControl, const QString& extension,
                  RichTextBox& rtbData, RichTextBox& rtbCommands, SocketControl& sckControl) {
    Q_UNUSED(sckControl);
    RunHandler(p, "242", Closing::Focus, [&] {
        const std::optional<QString> path = pickFile(p, dlgControl, Direction::Load, extension);
        if (path && QFileInfo(*path).size() > FileBytes::MaximumSize) {
            // Not a failure: the file is fine, only too large to show.
            p.prompter().messageBox(
                tooLargeText(*path, p.IsGreek), dialogTitle(Direction::Load, extension, p.IsGreek),
                Prompt::Buttons::Ok, Prompt::Icon::Information, Prompt::Answer::Ok);
        } else if (path) {
            rtbData.LoadFile(*path, fileTypeOf(extension));
        }
        rtbCommands.setFocus();
    });
}

void SaveDialogueAs(Parlavox& p, CommonDialogs& dlgControl, const QString& extension,
                    RichTextBox& rtbData, RichTextBox& rtbCommands, SocketControl& sckControl) {
    Q_UNUSED(sckControl);
    RunHandler(p, "241", Closing::Focus, [&] {
        if (const std::optional<QString> path = pickFile(p, dlgControl, Direction::Save, extension))
            rtbData.SaveFile(*path, fileTypeOf(extension));
        rtbCommands.setFocus();
    });
}
