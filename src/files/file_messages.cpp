// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_messages.h"

#include "core/message_box.h"

#include <array>

namespace FileMessages {

namespace {

// Holds the English and Greek texts of the boxes and dialogs about files and folders, and hands
// them out in two ways. show finds a row of table by its id and passes it to Box::show with the
// values for its placeholders, while text returns one plain string for a dialog title, a filter or
// the progress display. The rows of table must follow the order of the ids, which is checked at
// compile time; entries is searched one by one and may stand in any order. Sentences used by
// several boxes are constants, so one edit reaches each of them.
constexpr Box::Style ChooseFormat{Prompt::Buttons::YesNoCancel, Prompt::Icon::Question,
                                  Prompt::Answer::Yes};

// The English title serves four rows, the Greek one only three: LoggingSuspended has a Greek title
// of its own, written in its row.
constexpr const char16_t* LoggingTitle = u"Dialogue logging";
constexpr const char16_t* LoggingTitleGreek = u"Καταγραφή διαλόγου";
// The title of two message boxes. It is not the text that Text::MacrosFolderTitle stands for,
// which is a longer sentence in entries.
constexpr const char16_t* MacrosFolderTitle = u"Macros folder definition";
constexpr const char16_t* MacrosFolderTitleGreek = u"Ορισμός φακέλλου μακροεντολών";
// No space at the end, unlike the text for Text::SaveTitle: a box shows this as its whole title,
// while the file dialog's title has the extension added to it.
constexpr const char16_t* SaveTitle = u"Save dialogue as";
constexpr const char16_t* SaveTitleGreek = u"Αποθήκευση διαλόγου ως";

// The sentences of the three folder questions.
constexpr const char16_t* LogFolderUse =
    u"The application needs to know the folder that will hold the logs of your dialogues.";
// The compiler joins neighbouring literals with nothing between them, so each piece but the last
// must end in a space.
constexpr const char16_t* LogFolderUseGreek =
    u"Η εφαρμογή πρέπει να γνωρίζει τον φάκελλο μέσα "
    u"στον οποίο θα γίνεται η καταγραφή των διαλόγων σας.";
constexpr const char16_t* MacrosFolderUse = u"The application needs to know the folder that will "
                                            u"hold the macros you save and/or recall.";
constexpr const char16_t* MacrosFolderUseGreek =
    u"Η εφαρμογή πρέπει να γνωρίζει τον φάκελλο ο οποίος θα χρησιμοποιείται για την ανάκληση "
    u"ή/και την αποθήκευση των μακροεντολών σας.";
// Shared by the log folder and the macros folder questions, so it says only "such a folder"; the
// sentence before it in the row tells which folder is meant.
constexpr const char16_t* FolderMissing =
    u"This message is being displayed because you either have not defined such a folder, or the "
    u"folder you have already defined could not be located by this application.";
constexpr const char16_t* FolderMissingGreek =
    u"Το μήνυμα αυτό εμφανίζεται είτε διότι δεν έχετε ορίσει κάποιο φάκελλο, ή διότι ο φάκελλος "
    u"που έχετε ήδη ορίσει δεν έγινε δυνατόν να εντοπισθεί από την εφαρμογή.";
// Takes the place of FolderMissing in LogFolderNeededToRecord, where the person has already chosen
// to record. The other three sentences of that row are those of LogFolderNeeded.
constexpr const char16_t* LogFolderMissing =
    u"This message is being displayed because you have selected to record your dialogues, BUT "
    u"you either have not defined such a folder, or the folder you have already defined could "
    u"not be located by this application.";
constexpr const char16_t* LogFolderMissingGreek =
    u"Το μήνυμα αυτό εμφανίζεται διότι έχετε μεν επιλέξει να γίνεται καταγραφή των διαλόγων σας, "
    u"ΑΛΛΑ είτε δεν έχετε ορίσει κάποιο φάκελλο, ή ο φάκελλος που έχετε ήδη ορίσει δεν έγινε "
    u"δυνατόν να εντοπισθεί από την εφαρμογή.";
constexpr const char16_t* NoLogging =
    u"If you don't define such a folder now, you will not be able to record your dialogues.";
constexpr const char16_t* NoLoggingGreek =
    u"Αν δεν ορίσετε τώρα έναν φάκελλο, δεν θα μπορέσετε να καταγράψετε τους διαλόγους σας.";
constexpr const char16_t* NoMacros = u"If you don't define such a folder now, you will not be "
                                     u"able to save and/or recall your macros.";
constexpr const char16_t* NoMacrosGreek = u"Αν δεν ορίσετε τώρα έναν φάκελλο, δεν θα μπορέσετε "
                                          u"να ανακαλέσετε ή/και να αποθηκεύσετε τις μακροεντολές "
                                          u"σας.";
// Closes all three folder questions. It leans on the first sentence of the row for the meaning of
// "such a folder", so it cannot stand alone.
constexpr const char16_t* DefineNow = u"Would you like to define such a folder now?";
constexpr const char16_t* DefineNowGreek = u"Θέλετε να ορίσετε τώρα έναν φάκελλο;";

// The sentences of the load question.
constexpr const char16_t* LoadRichText =
    u"Click 'Yes' to load a dialogue from a rich text format file.";
// The button named here must agree with LoadDialogueAction, which loads rich text on Yes and plain
// text on No.
constexpr const char16_t* LoadRichTextGreek = u"Πατήστε το «Ναι» για να φορτώσετε έναν διάλογο "
                                              u"από αρχείο μορφής εμπλουτισμένου κειμένου.";
constexpr const char16_t* LoadPlainText =
    u"Click 'No' to load a dialogue from a plain text format file.";
constexpr const char16_t* LoadPlainTextGreek =
    u"Πατήστε το «Όχι» για να φορτώσετε έναν διάλογο από αρχείο μορφής απλού κειμένου.";
// Used, like the two sentences before it, by both LoadQuestion and LoadQuestionReplacing; the
// latter only adds a caution as its fourth sentence.
constexpr const char16_t* LoadCancel = u"Click 'Cancel' to cancel the load process.";
constexpr const char16_t* LoadCancelGreek =
    u"Πατήστε το «Άκυρο» για να ακυρώσετε την διδακασία του φορτώματος.";

// Each row gives the id, the style, the English and the Greek title, then the English and the
// Greek sentences. A new box needs its row at the place of its id and a larger array size, as one
// row too many does not compile. A placeholder may serve one language only: for the extension
// "TXT", ExtensionAltered says '.txt' in English from %1 and «.TXT» in Greek from %2, so callers
// pass both.
constexpr std::array<Box::Row<Id>, 13> table{{
    {Id::LogFolderNeeded,
     Box::AskYes,
     LoggingTitle,
     LoggingTitleGreek,
     {LogFolderUse, FolderMissing, NoLogging, DefineNow},
     {LogFolderUseGreek, FolderMissingGreek, NoLoggingGreek, DefineNowGreek}},
    {Id::LogFolderNeededToRecord,
     Box::AskYes,
     LoggingTitle,
     LoggingTitleGreek,
     {LogFolderUse, LogFolderMissing, NoLogging, DefineNow},
     {LogFolderUseGreek, LogFolderMissingGreek, NoLoggingGreek, DefineNowGreek}},
    {Id::LoggingImpossible,
     Box::Tell,
     LoggingTitle,
     LoggingTitleGreek,
     {u"The logs of your dialogues cannot be recorded."},
     {u"Η καταγραφή των διαλόγων σας είναι αδύνατον να πραγματοποιηθεί."}},
    {Id::LoggingSuspended,
     Box::Tell,
     LoggingTitle,
     u"Καταγραφή διαλόγων",
     {u"Dialogue logging has been suspended."},
     {u"Η καταγραφή των διαλόγων σας ακυρώθηκε."}},
    {Id::LogFolderInUse,
     Box::Refuse,
     u"Log folder definition",
     u"Ορισμός φακέλλου καταγραφής",
     {u"The messages you are exchanging with the remote computer are being recorded and for this "
      u"reason you are not allowed to change the log folder at this time."},
     {u"Η καταγραφή του διαλόγου σας με τον απομακρυσμένο υπολογιστή βρίσκεται σε εξέλιξη και για "
      u"τον λόγο αυτό δεν επιτρέπεται τώρα η αλλαγή του φακέλλου καταγραφής."}},
    {Id::MacrosFolderNeeded,
     Box::AskYes,
     MacrosFolderTitle,
     MacrosFolderTitleGreek,
     {MacrosFolderUse, FolderMissing, NoMacros, DefineNow},
     {MacrosFolderUseGreek, FolderMissingGreek, NoMacrosGreek, DefineNowGreek}},
    {Id::MacrosUnavailable,
     Box::Tell,
     MacrosFolderTitle,
     MacrosFolderTitleGreek,
     {u"You won't be able to save and/or recall your macros."},
     {u"Δεν θα μπορείτε να ανακαλέσετε ή/και να αποθηκεύσετε τις μακροεντολές σας."}},
    {Id::LoadQuestion,
     ChooseFormat,
     u"Load dialogue",
     u"Φόρτωμα διαλόγου",
     {LoadRichText, LoadPlainText, LoadCancel},
     {LoadRichTextGreek, LoadPlainTextGreek, LoadCancelGreek}},
    {Id::LoadQuestionReplacing,
     ChooseFormat,
     u"Load dialogue",
     u"Φόρτωμα διαλόγου",
     {LoadRichText, LoadPlainText, LoadCancel,
      u"CAUTION: The current contents of the dialogue, will be replaced by the dialogue that will "
      u"be loaded."},
     {LoadRichTextGreek, LoadPlainTextGreek, LoadCancelGreek,
      u"ΠΡΟΣΟΧΗ: Το τρέχον περιεχόμενο του διαλόγου, θα αντικατασταθεί από αυτό που θα "
      u"φορτωθεί."}},
    {Id::NoDialogueToSave,
     Box::Tell,
     SaveTitle,
     SaveTitleGreek,
     {u"There is no dialogue to save."},
     {u"Δεν υπάρχει διάλογος προς αποθήκευση."}},
    {Id::SaveQuestion,
     ChooseFormat,
     SaveTitle,
     SaveTitleGreek,
     {u"Click 'Yes' to save the dialogue in a rich text format file.",
      u"Click 'No' to save the dialogue in a plain text format file.",
      u"Click 'Cancel' to cancel the save process."},
     {u"Πατήστε το «Ναι» για να αποθηκεύσετε τον διάλογο σε αρχείο μορφής εμπλουτισμένου "
      u"κειμένου.",
      u"Πατήστε το «Όχι» για να αποθηκεύσετε τον διάλογο σε αρχείο μορφής απλού κειμένου.",
      u"Πατήστε το «Άκυρο» για να ακυρώσετε την διαδικασία της αποθηκεύσεως."}},
    // %1 the extension in lower case, %2 as it is, %3 the file dialog's title.
    {Id::ExtensionAltered,
     Box::Refuse,
     u"%3",
     u"%3",
     {u"You may not alter the '.%1' extension."},
     {u"Δεν επιτρέπεται να τροποποιήσετε την κατάληξη «.%2»."}},
    // %1 the file's name, %2 the largest size in MiB, %3 the file dialog's title.
    {Id::TooLargeToLoad,
     Box::Tell,
     u"%3",
     u"%3",
     {u"The file '%1' is larger than %2 MiB and cannot be loaded as a dialogue."},
     {u"Το αρχείο «%1» είναι μεγαλύτερο από %2 MiB και δεν μπορεί να φορτωθεί ως διάλογος."}},
}};
// A row out of place stops the build here, before a lookup could ever meet it.
static_assert(Box::inIdOrder(table), "the table is looked up by id");
// The compiler can evaluate this because the table and its strings are constexpr; a row built from
// run-time text would not fit in.
static_assert(Box::translated(table), "every box has its English and its Greek");

// One text in both languages, without the style and sentences of a box. The pointers refer to
// string literals, which last as long as the program, so nothing has to be freed.
struct Entry {
    Text which;
    const char16_t* english;
    const char16_t* greek;
};

// The English plain text filter ends in one more bar, as a filter list may; the file dialog lists
// it as it lists the Greek one.
constexpr Entry entries[] = {
    {Text::LoadTitle, u"Load dialogue as ", u"Φόρτωμα διαλόγου ως "},
    {Text::SaveTitle, u"Save dialogue as ", u"Αποθήκευση διαλόγου ως "},
    {Text::PlainTextFilter, u"Text document (*.txt)|*.txt|", u"Έγγραφο κειμένου (*.txt)|*.txt"},
    {Text::RichTextFilter, u"Rich text format (*.rtf)|*.rtf",
     u"Μορφή εμπλουτισμένου κειμένου (*.rtf)|*.rtf"},
    {Text::Loading, u"Loading the dialogue...", u"Φόρτωμα του διαλόγου..."},
    {Text::LogFolderTitle, u"Select the folder that will hold the logs of your dialogues",
     u"Επιλέξτε τον φάκελλο στον οποίο θα καταγράφονται οι διάλογοί σας"},
    {Text::MacrosFolderTitle, u"Select the folder that will hold your macros",
     u"Επιλέξτε τον φάκελλο που θα περιέχει τις μακροεντολές σας"},
};

} // namespace

// The first value fills %1, the second %2 and so on, in the title as well as in the sentences. For
// TooLargeToLoad, the values "a.rtf", "10" and a title give "The file 'a.rtf' is larger than 10
// MiB and cannot be loaded as a dialogue." under that title. The answer matters for the questions;
// for a plain notice callers can ignore it.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values) {
    return Box::show(p, Box::find(table, id), values);
}

// The caller chooses the language here, so it can read the setting once and use it for several
// texts. The result is a copy of the literal, which the caller may extend, as dialogTitle does
// with the extension.
QString text(Text which, bool greek) {
    for (const Entry& entry : entries) {
        if (entry.which == which)
            return QString::fromUtf16(greek ? entry.greek : entry.english);
    }
    // A value without an entry gives an empty string and not a failure, so a new Text needs its
    // entry added above along with it.
    return {};
}

} // namespace FileMessages
