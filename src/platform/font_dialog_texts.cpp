// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_dialog_texts.h"

namespace FontDialogTexts {

namespace {

// Keeps each dialog text as a table row with its key and both wordings, and finds a row by walking
// the table. The rows are plain constant data; a QString is made only when a text is asked for.
struct Entry {
    Text which;
    const char* english;
    const char* greek;
};

// Rows are found by key, so their order is free. Both wordings of SizeRange need %1 and %2, which
// the dialog fills with its limits.
constexpr Entry entries[] = {
    {Text::Title, "Font", "Γραμματοσειρά"},
    {Text::FontLabel, "&Font:", "&Γραμματοσειρά:"},
    {Text::StyleLabel, "Font st&yle:", "&Στυλ γραμματοσειράς:"},
    {Text::SizeLabel, "&Size:", "&Μέγεθος:"},
    {Text::Regular, "Regular", "Κανονική"},
    {Text::Italic, "Italic", "Πλάγια"},
    {Text::Bold, "Bold", "Έντονη"},
    {Text::BoldItalic, "Bold Italic", "Έντονη πλάγια"},
    {Text::Effects, "Effects", "Εφέ"},
    {Text::Strikeout, "Stri&keout", "&Διακριτή διαγραφή"},
    {Text::Underline, "&Underline", "&Υπογράμμιση"},
    {Text::Color, "&Color...", "&Χρώμα..."},
    {Text::Sample, "Sample", "Δείγμα"},
    {Text::Ok, "OK", "OK"},
    {Text::Cancel, "Cancel", "Άκυρο"},
    {Text::ColorTitle, "Color", "Χρώμα"},
    {Text::NoSuchFont, "There is no font with that name.\nChoose a font from the list of fonts.",
     "Δεν υπάρχει γραμματοσειρά με αυτό το όνομα.\nΕπιλέξτε μια γραμματοσειρά από τον κατάλογο "
     "γραμματοσειρών."},
    {Text::SizeRange, "Size must be between %1 and %2 points.",
     "Το μέγεθος πρέπει να είναι μεταξύ του %1 και του %2 στιγμών."},
};

} // namespace

// The literals are decoded as UTF-8, which the Greek wordings need. A key without a row gives an
// empty string, not an error.
QString text(Text which, bool greek) {
    for (const Entry& entry : entries) {
        if (entry.which == which)
            return QString::fromUtf8(greek ? entry.greek : entry.english);
    }
    return {};
}

} // namespace FontDialogTexts
