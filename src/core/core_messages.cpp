// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core_messages.h"

#include "core/message_box.h"

#include <array>

namespace CoreMessages {

namespace {

// Keeps the texts of the core's boxes in a table built at compile time, each row holding an id, a
// style, and a title and paragraphs in English and Greek. show and ask find the row by its id and
// pass it to Box with the caller's values. Compile-time checks guard the order and the
// translations.
constexpr const char16_t* NicknameTitle = u"Nickname definition";
constexpr const char16_t* NicknameTitleGreek = u"Ορισμός ψευδωνύμου";
constexpr const char16_t* FontSizeTitle = u"Font size definition";
constexpr const char16_t* FontSizeTitleGreek = u"Ορισμός μεγέθους γραμματοσειράς";

// Told once only, so a key typed on after the change that failed must not take it away unseen.
constexpr Box::Style TellOnce{Prompt::Buttons::Ok, Prompt::Icon::Critical, Prompt::Answer::Ok,
                              Prompt::Guard::TypeAhead};

// The size is written out, so adding a row means raising the 5 as well; a sixth row without that
// does not compile. A text with %1 or %2 needs its values from the caller, and both languages must
// use the same marks.
constexpr std::array<Box::Row<Id>, 5> table{{
    {Id::NicknameAsk,
     Box::Input,
     NicknameTitle,
     NicknameTitleGreek,
     {u"Type the nickname you want to acquire.", u"You may type from 1 and up to 32 characters."},
     {u"Πληκτρολογήστε το ψευδώνυμο που θέλετε να αποκτήσετε.",
      u"Μπορείτε να πληκτρολογήσετε από 1 μέχρι και 32 χαρακτήρες."}},
    {Id::NicknameTooLong,
     Box::Tell,
     NicknameTitle,
     NicknameTitleGreek,
     {u"The nickname must not contain more than 32 characters."},
     {u"Το ψευδώνυμο δεν πρέπει να υπερβαίνει τους 32 χαρακτήρες."}},
    {Id::FontSizeAsk,
     Box::Input,
     FontSizeTitle,
     FontSizeTitleGreek,
     {u"Type the font size.", u"You may type a number between %1 and %2 inclusive."},
     {u"Πληκτρολογήστε το μέγεθος που θέλετε να έχει η γραμματοσειρά.",
      u"Μπορείτε να πληκτρολογήσετε έναν αριθμό από το %1 μέχρι και το %2."}},
    {Id::FontSizeRange,
     Box::Tell,
     FontSizeTitle,
     FontSizeTitleGreek,
     {u"The font size must be between %1 and %2 inclusive."},
     {u"Το μέγεθος της γραμματοσειράς πρέπει να είναι μεταξύ του %1 και του %2."}},
    {Id::SettingsCannotSave,
     TellOnce,
     u"Saving settings",
     u"Αποθήκευση ρυθμίσεων",
     {u"Your settings cannot be saved in the file '%1'.",
      u"The file may be too large or not an ordinary file, the disk may be full, or the folder "
      u"may not allow changes. Until this is corrected, the changes you make to your settings "
      u"will last only until you exit the application."},
     {u"Οι ρυθμίσεις σας δεν είναι δυνατόν να αποθηκευθούν στο αρχείο «%1».",
      u"Το αρχείο ίσως είναι πολύ μεγάλο ή δεν είναι κανονικό αρχείο, ο δίσκος ίσως είναι γεμάτος, "
      u"ή ο φάκελλος ίσως δεν επιτρέπει αλλαγές. Μέχρι να διορθωθεί αυτό, οι αλλαγές που κάνετε "
      u"στις ρυθμίσεις σας θα ισχύουν μόνο μέχρι να τερματίσετε την εφαρμογή."}},
}};
// A new row therefore goes at its id's place in the order, or the build stops here.
static_assert(Box::inIdOrder(table), "the table is looked up by id");
static_assert(Box::translated(table), "every box has its English and its Greek");

} // namespace

// The values follow the order of the marks: for FontSizeRange the lower limit comes first, then
// the upper.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values) {
    return Box::show(p, Box::find(table, id), values);
}

// Meant for the Input rows, NicknameAsk and FontSizeAsk, which expect typed text rather than a
// button.
QString ask(Parlavox& p, Id id, const QString& defaultAnswer, const QStringList& values) {
    return Box::ask(p, Box::find(table, id), defaultAnswer, values);
}

} // namespace CoreMessages
