/*
 * Shows a message box of the settings file by taking the row of the id, choosing the Greek or
 * English pair of texts by IsGreek and putting the path in place of %1. The id's value is used
 * directly as the row number, so the order of the table must follow the enum.
 */
#include "settings_messages.h"

#include "core/parlavox.h"
#include "platform/prompter.h"

#include <QDir>

#include <array>

namespace SettingsMessages {

namespace {

struct Message {
    Id id;
    const char16_t* englishTitle;
    const char16_t* greekTitle;
    const char16_t* english;
    const char16_t* greek;
};

constexpr std::array<Message, 1> table{{
    {Id::CannotSave, u"Saving settings", u"Αποθήκευση ρυθμίσεων",
     u"Your settings cannot be saved in the file '%1'.\r\n\r\nThe file may be too large or not "
     u"an ordinary file, the disk may be full, or the folder may not allow changes. Until this "
     u"is corrected, the changes you make to your settings will last only until you exit the "
     u"application.",
     u"Οι ρυθμίσεις σας δεν είναι δυνατόν να αποθηκευθούν στο αρχείο «%1».\r\n\r\nΤο αρχείο "
     u"ίσως είναι πολύ μεγάλο ή δεν είναι κανονικό αρχείο, ο δίσκος ίσως είναι γεμάτος, ή ο "
     u"φάκελλος ίσως δεν επιτρέπει αλλαγές. Μέχρι να διορθωθεί αυτό, οι αλλαγές που κάνετε "
     u"στις ρυθμίσεις σας θα ισχύουν μόνο μέχρι να τερματίσετε την εφαρμογή."},
}};

// Runs while compiling, so a row out of place stops the build. It checks the rows that exist: an
// id added to the enum needs a row of its own and a larger array size, or show() would index past
// the end.
constexpr bool inIdOrder() {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id != static_cast<Id>(i))
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "the table is looked up by id");

} // namespace

void show(Parlavox& p, Id id, const QString& path) {
    const Message& message = table[static_cast<std::size_t>(id)];
    const QString title = QString::fromUtf16(p.IsGreek ? message.greekTitle : message.englishTitle);
    const QString text = QString::fromUtf16(p.IsGreek ? message.greek : message.english)
                             .arg(QDir::toNativeSeparators(path));
    p.prompter().messageBox(text, title, Prompt::Buttons::Ok, Prompt::Icon::Critical,
                            Prompt::Answer::Ok);
}

} // namespace SettingsMessages
