#include "macro_editor_texts.h"

#include "macros/macro_files.h"
#include "macros/macro_format.h"

#include <cstring>
#include <iterator>

namespace MacroEditorTexts {

namespace {

constexpr Text texts[] = {
    {"frmMacros", "Macros", "Μακροεντολές", "", ""},
    {"lstMacroNames", "", "", "Macro selection listbox", "Πλαίσιο επιλογής μακροεντολής"},
    {"rtbMacroText", "", "", "Macro editing textbox", "Πλαίσιο επεξεργασίας μακροεντολής"},
    {"cmdCancel", "Cancel", "Άκυρο", "", ""},
    {"cmdClose", "Close", "Κλείσιμο", "", ""},
    {"cmdDelete", "Delete", "Διαγραφή", "", ""},
    {"cmdAdd", "Add", "Προσθήκη", "", ""},
    {"cmdEdit", "Edit", "Επεξεργασία", "", ""},
    {"cmdSave", "Save", "Αποθήκευση", "", ""},
    {"cmdSaveAs", "Save as", "Αποθήκευση ως", "", ""},
    {"cmdRun", "Run", "Εκτέλεση", "", ""},
    {"lblColour", "", "", "Font color", "Χρώμα γραμματοσειράς"},
    {"chkBold", "B", "B", "Bold", "Έντονη γραφή"},
    {"chkItalics", "I", "I", "Italics", "Πλάγια γραφή"},
    {"chkUnderlined", "U", "U", "Underline", "Υπογραμμισμένη γραφή"},
};

struct MessageText {
    Message message;
    const char* englishTitle;
    const char* greekTitle;
    const char* englishText;
    const char* greekText;
};

#define CRLF "\r\n"
#define NEW_MACRO_NAME "New macro name", "Όνομα νέας μακροεντολής"
#define SAVE_MACRO_AS "Save macro as", "Αποθήκευση μακροεντολής ως"
#define FONT_SIZE_DEFINITION "Font size definition", "Ορισμός μεγέθους γραμματοσειράς"

constexpr MessageText messages[] = {
    {Message::AddName, NEW_MACRO_NAME, "Type the name of the new macro." CRLF CRLF "{avoid}",
     "Πληκτρολογήστε το όνομα της νέας μακροεντολής." CRLF CRLF "{avoid}"},
    {Message::AddIncorrectName, NEW_MACRO_NAME, "The name you typed is incorrect.",
     "Το όνομα που πληκτρολογήσατε είναι λανθασμένο."},
    {Message::AddNameExists, NEW_MACRO_NAME, "A macro named '{name}' already exists.",
     "Υπάρχει ήδη μακροεντολή με το όνομα «{name}»."},
    {Message::SaveNothing, "Save macro", "Αποθήκευση μακροεντολής", "There is nothing to save.",
     "Δεν υπάρχει τίποτε προς αποθήκευση."},
    {Message::SaveAsNothing, SAVE_MACRO_AS, "There is nothing to save.",
     "Δεν υπάρχει τίποτε προς αποθήκευση."},
    {Message::SaveAsName, SAVE_MACRO_AS,
     "Type the new name under which macro '{name}' will be saved." CRLF CRLF "{avoid}",
     "Πληκτρολογήστε το νέο όνομα με το οποίο θέλετε να "
     "αποθηκευθεί η μακροεντολή «{name}»." CRLF CRLF "{avoid}"},
    {Message::SaveAsIncorrectName, SAVE_MACRO_AS, "The name you typed is incorrect.",
     "Το όνομα που πληκτρολογήσατε είναι λανθασμένο."},
    {Message::SaveAsNameExists, SAVE_MACRO_AS,
     "A macro named '{name}', already exists." CRLF CRLF "Would you like to replace it?",
     "Υπάρχει ήδη μακροεντολή με το όνομα «{name}»." CRLF CRLF
     "Μήπως θέλετε να την αντικαταστήσετε;"},
    {Message::CancelModifications, "Cancel modifications", "Ακύρωση αλλαγών",
     "Are you sure you want to cancel all of the modifications "
     "you may have performed on macro '{name}'?",
     "Είναι βέβαιο το ότι θέλετε να ακυρώσετε όλες τις τυχόν αλλαγές "
     "που ίσως επιφέρατε στην μακροεντολή «{name}»;"},
    {Message::DeleteMacro, "Delete macro", "Διαγραφή μακροεντολής",
     "Do you really want to delete macro '{name}'?",
     "Θέλετε πράγματι να διαγράψετε την μακροεντολή «{name}»;"},
    {Message::CloseRefused, "Close macros editing form",
     "Κλείσιμο φόρμας επεξεργασίας μακροεντολών",
     "You may close the macros editing form, ONLY by clicking "
     "on the button titled 'Close'.",
     "Μπορείτε να κλείσετε την φόρμα επεξεργασίας των "
     "μακροεντολών, ΜΟΝΟ πατώντας το κουμπί με τίτλο "
     "«Κλείσιμο»."},
    {Message::FontSize, FONT_SIZE_DEFINITION,
     "Type the font size." CRLF CRLF "You may type a number between {min} and {max} inclusive.",
     "Πληκτρολογήστε το μέγεθος που θέλετε να έχει η "
     "γραμματοσειρά." CRLF CRLF "Μπορείτε να πληκτρολογήσετε έναν αριθμό από το {min} "
     "μέχρι και το {max}."},
    {Message::FontSizeRange, FONT_SIZE_DEFINITION,
     "The font size must be between {min} and {max} inclusive.",
     "Το μέγεθος της γραμματοσειράς πρέπει να είναι "
     "μεταξύ του {min} και του {max}."},
};

#undef CRLF
#undef NEW_MACRO_NAME
#undef SAVE_MACRO_AS
#undef FONT_SIZE_DEFINITION

constexpr bool inOrderOfMessage() {
    for (std::size_t i = 0; i < std::size(messages); ++i) {
        if (std::size_t(messages[i].message) != i)
            return false;
    }
    return std::size(messages) == std::size_t(Message::FontSizeRange) + 1;
}
static_assert(inOrderOfMessage(), "one text per message, in the order of Message");

const MessageText& find(Message message) {
    return messages[std::size_t(message)];
}

} // namespace

const Text* find(const char* element) {
    for (const Text& text : texts) {
        if (std::strcmp(text.element, element) == 0)
            return &text;
    }
    return nullptr;
}

QString caption(const char* element, bool greek) {
    const Text* text = find(element);
    return text ? QString::fromUtf8(greek ? text->greekCaption : text->englishCaption) : QString();
}

QString tooltip(const char* element, bool greek) {
    const Text* text = find(element);
    return text ? QString::fromUtf8(greek ? text->greekTip : text->englishTip) : QString();
}

QString title(Message message, bool greek) {
    const MessageText& entry = find(message);
    return QString::fromUtf8(greek ? entry.greekTitle : entry.englishTitle);
}

QString text(Message message, bool greek, const QString& name) {
    const MessageText& entry = find(message);
    QString filled = QString::fromUtf8(greek ? entry.greekText : entry.englishText);
    filled.replace(QLatin1String("{avoid}"), ForbiddenCharactersLine(greek));
    filled.replace(QLatin1String("{min}"), QString::number(MacroFontSizeMin));
    filled.replace(QLatin1String("{max}"), QString::number(MacroFontSizeMax));
    // The name last, so that braces in a name are taken as they are.
    filled.replace(QLatin1String("{name}"), name);
    return filled;
}

} // namespace MacroEditorTexts
