// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_editor_design.h"

namespace MacroEditorDesign {

// Keeps the editor's layout in one table that element() searches by name. Each row holds the name,
// position, size, tab position and help topic.
const std::vector<Element>& elements() {
    // Built on the first call and then shared. Margins are 120 twips: 5160 + 1452 + 120 gives
    // ClientWidth, 6732, and 3960 + 2052 + 120 gives ClientHeight, 6132.
    static const std::vector<Element> table{
        {"lstMacroNames", 120, 120, 4932, 3696, 0, 20010},
        {"cmdCancel", 5160, 120, 1452, 372, 1, 20030},
        {"cmdClose", 5160, 600, 1452, 372, 2, 20040},
        {"cmdDelete", 5160, 1080, 1452, 372, 3, 20050},
        {"cmdAdd", 5160, 1560, 1452, 372, 4, 20060},
        {"cmdEdit", 5160, 2040, 1452, 372, 5, 20070},
        {"cmdSave", 5160, 2520, 1452, 372, 6, 20080},
        {"cmdSaveAs", 5160, 3000, 1452, 372, 7, 20090},
        {"cmdRun", 5160, 3480, 1452, 372, 8, 20100},
        {"rtbMacroText", 120, 3960, 5892, 2052, 9, 0},
        {"lblColour", 6120, 3960, 492, 252, 10, 20110},
        {"chkBold", 6120, 4320, 492, 492, 11, 20120},
        {"chkItalics", 6120, 4920, 492, 492, 12, 20130},
        {"chkUnderlined", 6120, 5520, 492, 492, 13, 20140},
    };
    return table;
}

const Element& element(const QString& name) {
    return FindElement(elements(), name);
}

} // namespace MacroEditorDesign
