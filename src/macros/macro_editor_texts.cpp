// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_editor_texts.h"

#include <cstring>

namespace MacroEditorTexts {

namespace {

// Supplies the editor's wording from one constant table, a row per element with both languages
// side by side. caption() and tooltip() share find() for the lookup and differ only in the pair of
// columns they choose from. An element that has no row gets a null QString.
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

} // namespace

// Compares the characters, not the pointers, so a name built elsewhere matches too. The result
// points into the constant table and must not be freed.
const Text* find(const char* element) {
    for (const Text& text : texts) {
        if (std::strcmp(text.element, element) == 0)
            return &text;
    }
    return nullptr;
}

// The Greek literals are decoded as UTF-8, so they must be compiled as UTF-8.
QString caption(const char* element, bool greek) {
    const Text* text = find(element);
    return text ? QString::fromUtf8(greek ? text->greekCaption : text->englishCaption) : QString();
}

QString tooltip(const char* element, bool greek) {
    const Text* text = find(element);
    return text ? QString::fromUtf8(greek ? text->greekTip : text->englishTip) : QString();
}

} // namespace MacroEditorTexts
