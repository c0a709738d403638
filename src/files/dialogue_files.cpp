// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogue_files.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/yield.h"
#include "files/file_messages.h"
#include "platform/common_dialogs.h"
#include "platform/file_bytes.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

// Loads the dialogue box from a file or saves it to one, as rich or plain text. The two menu
// actions turn the person's Yes or No into an extension, and that string then decides the filter,
// the dialog's title, the file type and the ending the picked name must keep. LoadDialogue and
// SaveDialogueAs both get their path from pickFile and do no file work without one. A load also
// checks the size first and then reads in pieces, letting events run in between.
const QString rtf = QStringLiteral("rtf");
const QString txt = QStringLiteral("txt");

enum class Direction { Load, Save };

// Case does not matter: "txt" and "TXT" both mean plain text. An empty extension counts as rich
// text.
bool isPlainText(const QString& extension) {
    return extension.toUpper() == QStringLiteral("TXT");
}

RichTextBox::FileType fileTypeOf(const QString& extension) {
    return isPlainText(extension) ? RichTextBox::FileType::PlainText
                                  : RichTextBox::FileType::RichText;
}

QString filterOf(const QString& extension, bool greek) {
    return FileMessages::text(isPlainText(extension) ? FileMessages::Text::PlainTextFilter
                                                     : FileMessages::Text::RichTextFilter,
                              greek);
}

// The text for the direction ends in a space, ready for the extension: "rtf" gives "Load dialogue
// as RTF" in English.
QString dialogTitle(Direction direction, const QString& extension, bool greek) {
    return FileMessages::text(direction == Direction::Load ? FileMessages::Text::LoadTitle
                                                           : FileMessages::Text::SaveTitle,
                              greek) +
           extension.toUpper();
}

// Integer division rounds down, so a limit of 2.5 MiB would be shown as 2.
QString mebibytesAtMost() {
    return QString::number(FileBytes::MaximumSize / (1024 * 1024));
}

// Shows the file dialog until the person picks a name with the format's extension or cancels.
std::optional<QString> pickFile(Parlavox& p, CommonDialogs& dialogs, Direction direction,
                                const QString& extension) {
    for (;;) {
        // Read once in each turn, so that the title and the filter of one dialog are in the same
        // language.
        const bool greek = p.IsGreek;
        const QString title = dialogTitle(direction, extension, greek);
        p.DialogueFileFilter = filterOf(extension, greek);
        FileDialogRequest request;
        request.initialFolder = p.LogFolder;
        request.title = title;
        // Only a save proposes a name; a load starts with an empty one.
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
        // The order of the values is fixed by the message's placeholders: %1 is the lower-case
        // extension, %2 the extension as given, %3 the title. After the message the loop opens the
        // dialog again.
        FileMessages::show(p, FileMessages::Id::ExtensionAltered,
                           {extension.toLower(), extension, title});
    }
}

// A long load shows its progress and can be cancelled; the window paints and the connection goes
// on meanwhile, while keys and arriving messages wait for the dialogue to be whole.
void loadInPieces(Parlavox& p, const QString& path, const QString& extension,
                  RichTextBox& rtbData) {
    const std::unique_ptr<Progress> progress =
        p.prompter().progress(FileMessages::text(FileMessages::Text::Loading, p.IsGreek),
                              dialogTitle(Direction::Load, extension, p.IsGreek));
    // The destructor puts the earlier value back, also when the load throws. Being declared after
    // the progress, it does so before the progress object is destroyed.
    const QScopedValueRollback<bool> growing(p.dialogueGrowing, true);
    rtbData.LoadFileInPieces(path, fileTypeOf(extension), [&](qint64 done, qint64 total) {
        // Input events stay queued here, so this call handles no key press between two pieces,
        // when the box holds only part of the file.
        YieldToEvents(p, QEventLoop::ExcludeUserInputEvents);
        return progress->advance(done, total);
    });
}

} // namespace

void LoadDialogueAction(Parlavox& p) {
    FrmMain& f = p.frmMain();
    // The form of the question that warns of replacing is used only when the box has text to lose.
    const Prompt::Answer answer = FileMessages::show(
        p, f.rtbData->Text().isEmpty() ? FileMessages::Id::LoadQuestion
                                       : FileMessages::Id::LoadQuestionReplacing);
    // Yes stands for rich text and No for plain text because the sentences of the question say so;
    // the two must change together. Cancel matches neither branch, and nothing is loaded.
    if (answer == Prompt::Answer::Yes)
        LoadDialogue(p, p.dialogs(), rtf, *f.rtbData, *f.rtbCommands, *f.sckControl);
    else if (answer == Prompt::Answer::No)
        LoadDialogue(p, p.dialogs(), txt, *f.rtbData, *f.rtbCommands, *f.sckControl);
}

void SaveDialogueAsAction(Parlavox& p) {
    FrmMain& f = p.frmMain();
    if (f.rtbData->Text().isEmpty()) {
        FileMessages::show(p, FileMessages::Id::NoDialogueToSave);
        f.rtbCommands->setFocus();
        return;
    }
    const Prompt::Answer answer = FileMessages::show(p, FileMessages::Id::SaveQuestion);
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
        // Checked before any reading starts. The comparison is strict, so a file of exactly
        // MaximumSize bytes is still loaded.
        if (path && QFileInfo(*path).size() > FileBytes::MaximumSize) {
            // Not a failure: the file is fine, only too large to show.
            FileMessages::show(p, FileMessages::Id::TooLargeToLoad,
                               {QFileInfo(*path).fileName(), mebibytesAtMost(),
                                dialogTitle(Direction::Load, extension, p.IsGreek)});
        } else if (path) {
            loadInPieces(p, *path, extension, rtbData);
        }
        // Reached after a cancelled dialog, a file that is too large and a finished load alike.
        rtbCommands.setFocus();
    });
}

void SaveDialogueAs(Parlavox& p, CommonDialogs& dlgControl, const QString& extension,
                    RichTextBox& rtbData, RichTextBox& rtbCommands, SocketControl& sckControl) {
    Q_UNUSED(sckControl);
    RunHandler(p, "241", Closing::Focus, [&] {
        // A cancelled dialog gives no path and skips only the save; the focus still moves to the
        // command box.
        if (const std::optional<QString> path = pickFile(p, dlgControl, Direction::Save, extension))
            rtbData.SaveFile(*path, fileTypeOf(extension));
        rtbCommands.setFocus();
    });
}
