// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_messages.h"

#include "core/message_box.h"
#include "core/parlavox.h"

#include <array>

namespace MacroMessages {

namespace {

// Holds the wording and style of each macro message and input box in one table, with a row per Id,
// and hands the chosen row to the Box functions. show() and ask() both find their row by id and
// differ in what they fill in: show() gives the name alone, ask() the name and the line of
// forbidden characters. Box styles and phrases that several rows share are constants ahead of the
// table. The order and completeness of the rows are checked while compiling.
constexpr Box::Style ReplaceNamed{Prompt::Buttons::YesNo, Prompt::Icon::Critical,
                                  Prompt::Answer::No};
// Carries the answer Yes, where Yes only leads saveMacro on to the macro editor. ReplaceNamed
// carries No, as Yes there goes on to write over an existing macro.
constexpr Box::Style EditInstead{Prompt::Buttons::YesNo, Prompt::Icon::Information,
                                 Prompt::Answer::Yes};

// Titles come in English and Greek pairs. Each pair serves several rows, so a change here shows in
// all of those boxes.
constexpr const char16_t* SaveTitle = u"Save macro";
constexpr const char16_t* SaveTitleGreek = u"Αποθήκευση μακροεντολής";
constexpr const char16_t* NameTitle = u"Macro name";
constexpr const char16_t* NameTitleGreek = u"Όνομα μακροεντολής";
constexpr const char16_t* NewNameTitle = u"New macro name";
constexpr const char16_t* NewNameTitleGreek = u"Όνομα νέας μακροεντολής";
constexpr const char16_t* SaveAsTitle = u"Save macro as";
constexpr const char16_t* SaveAsTitleGreek = u"Αποθήκευση μακροεντολής ως";

constexpr const char16_t* IncorrectName = u"The name you typed is incorrect.";
constexpr const char16_t* IncorrectNameGreek = u"Το όνομα που πληκτρολογήσατε είναι λανθασμένο.";
// Used by three rows, AddNameExists among them, while the English NameTaken serves only the two
// that go on to offer a replacement.
constexpr const char16_t* NameExistsGreek = u"Υπάρχει ήδη μακροεντολή με το όνομα «%1».";
constexpr const char16_t* NameTaken = u"A macro named '%1', already exists.";
// Follows the name-taken line when saving from the command box and in Save as. Adding a macro
// refuses a taken name, so its row has no such question.
constexpr const char16_t* Replace = u"Would you like to replace it?";
constexpr const char16_t* ReplaceGreek = u"Μήπως θέλετε να την αντικαταστήσετε;";
constexpr const char16_t* Nothing = u"There is nothing to save.";
constexpr const char16_t* NothingGreek = u"Δεν υπάρχει τίποτε προς αποθήκευση.";
// The line of the characters a name may not hold, which ask() fills in.
constexpr const char16_t* AvoidCharacters = u"%2";

// A row gives the id, the style, the English and Greek titles, then the English and Greek lines. A
// new Id needs its row at the same position as in the enum, and the count of 18 raised to match.
constexpr std::array<Box::Row<Id>, 18> table{{
    {Id::SaveMacroName,
     Box::Input,
     NameTitle,
     NameTitleGreek,
     {u"Type the name under which this macro will be saved.", AvoidCharacters},
     {u"Πληκτρολογήστε το όνομα με το οποίο θέλετε να αποθηκευθεί αυτή η μακροεντολή.",
      AvoidCharacters}},
    {Id::SaveMacroNoName,
     Box::AskYes,
     SaveTitle,
     SaveTitleGreek,
     {u"You didn't type the name under which this macro will be saved.",
      u"Are you sure you don't want to save this macro?"},
     {u"Δεν πληκτρολογήσατε το όνομα με το οποίο θέλετε να αποθηκευθεί αυτή η μακροεντολή.",
      u"Θέλετε πράγματι να ακυρώσετε την αποθήκευση αυτής της μακροεντολής;"}},
    {Id::SaveMacroIncorrectName,
     Box::Refuse,
     NameTitle,
     NameTitleGreek,
     {IncorrectName},
     {IncorrectNameGreek}},
    {Id::SaveMacroNameExists,
     ReplaceNamed,
     NameTitle,
     NameTitleGreek,
     {NameTaken, Replace},
     {NameExistsGreek, ReplaceGreek}},
    {Id::SaveMacroNoFolder,
     Box::Tell,
     SaveTitle,
     SaveTitleGreek,
     {u"The current macro cannot be saved."},
     {u"Η τρέχουσα μακροεντολή είναι αδύνατον να αποθηκευθεί."}},
    {Id::SaveMacroNothing,
     EditInstead,
     SaveTitle,
     SaveTitleGreek,
     {u"There is no macro to save.", u"Would you like to edit your macros?"},
     {u"Δεν υπάρχει μακροεντολή προς αποθήκευση.",
      u"Μήπως θέλετε να επεξεργασθείτε τις μακροεντολές σας;"}},
    {Id::EditMacrosNoFolder,
     Box::Tell,
     u"Edit macros",
     u"Επεξεργασία μακροεντολών",
     {u"You cannot save and/or recall your macros."},
     {u"Δεν μπορείτε να ανακαλέσετε ή/και να αποθηκεύσετε τις μακροεντολές σας."}},
    {Id::AddName,
     Box::Input,
     NewNameTitle,
     NewNameTitleGreek,
     {u"Type the name of the new macro.", AvoidCharacters},
     {u"Πληκτρολογήστε το όνομα της νέας μακροεντολής.", AvoidCharacters}},
    {Id::AddIncorrectName,
     Box::Refuse,
     NewNameTitle,
     NewNameTitleGreek,
     {IncorrectName},
     {IncorrectNameGreek}},
    {Id::AddNameExists,
     Box::Refuse,
     NewNameTitle,
     NewNameTitleGreek,
     {u"A macro named '%1' already exists."},
     {NameExistsGreek}},
    {Id::SaveNothing, Box::Tell, SaveTitle, SaveTitleGreek, {Nothing}, {NothingGreek}},
    {Id::SaveAsNothing, Box::Tell, SaveAsTitle, SaveAsTitleGreek, {Nothing}, {NothingGreek}},
    {Id::SaveAsName,
     Box::Input,
     SaveAsTitle,
     SaveAsTitleGreek,
     {u"Type the new name under which macro '%1' will be saved.", AvoidCharacters},
     {u"Πληκτρολογήστε το νέο όνομα με το οποίο θέλετε να αποθηκευθεί η μακροεντολή «%1».",
      AvoidCharacters}},
    {Id::SaveAsIncorrectName,
     Box::Refuse,
     SaveAsTitle,
     SaveAsTitleGreek,
     {IncorrectName},
     {IncorrectNameGreek}},
    {Id::SaveAsNameExists,
     Box::AskNo,
     SaveAsTitle,
     SaveAsTitleGreek,
     {NameTaken, Replace},
     {NameExistsGreek, ReplaceGreek}},
    {Id::CancelModifications,
     Box::AskNo,
     u"Cancel modifications",
     u"Ακύρωση αλλαγών",
     {u"Are you sure you want to cancel all of the modifications you may have performed on macro "
      u"'%1'?"},
     {u"Είναι βέβαιο το ότι θέλετε να ακυρώσετε όλες τις τυχόν αλλαγές που ίσως επιφέρατε στην "
      u"μακροεντολή «%1»;"}},
    {Id::DeleteMacro,
     Box::AskNo,
     u"Delete macro",
     u"Διαγραφή μακροεντολής",
     {u"Do you really want to delete macro '%1'?"},
     {u"Θέλετε πράγματι να διαγράψετε την μακροεντολή «%1»;"}},
    {Id::CloseRefused,
     Box::Tell,
     u"Close macros editing form",
     u"Κλείσιμο φόρμας επεξεργασίας μακροεντολών",
     {u"You may close the macros editing form, ONLY by clicking on the button titled 'Close'."},
     {u"Μπορείτε να κλείσετε την φόρμα επεξεργασίας των μακροεντολών, ΜΟΝΟ πατώντας το κουμπί με "
      u"τίτλο «Κλείσιμο»."}},
}};
// A row out of enum order stops the build instead of showing another message's text. AddName, for
// example, has the value 7 and must stand at index 7.
static_assert(Box::inIdOrder(table), "the table is looked up by id");
// A text left out in one language also stops the build, so neither setting of IsGreek meets an
// untranslated box.
static_assert(Box::translated(table), "every box has its English and its Greek");

} // namespace

// The characters listed here must agree with those IsValidName refuses. The two lists are
// separate, so a change to one needs the same change in the other.
QString ForbiddenCharactersLine(bool greek) {
    // The spaces at both ends keep the list apart from the words joined to it.
    const QString listed = QStringLiteral("  \\  /  :  *  ?  \"  <  >  |  .  ");
    if (greek)
        return QStringLiteral("Αποφύγετε την χρήση των χαρακτήρων") + listed +
               QStringLiteral("και το κενό.");
    return QStringLiteral("Avoid using the characters") + listed + QStringLiteral("and the space.");
}

// The name is the only value filled in, so a text shown this way can use %1 but not %2.
Prompt::Answer show(Parlavox& p, Id id, const QString& name) {
    return Box::show(p, Box::find(table, id), {name});
}

// The values fill the text by position. The name is passed even when it is empty, as for
// SaveMacroName, so that the forbidden characters stay %2. askName passes the last answer back as
// the default, which lets a refused name be corrected instead of retyped.
QString ask(Parlavox& p, Id id, const QString& defaultAnswer, const QString& name) {
    return Box::ask(p, Box::find(table, id), defaultAnswer,
                    {name, ForbiddenCharactersLine(p.IsGreek)});
}

} // namespace MacroMessages
