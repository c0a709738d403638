// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QString>

class Parlavox;

// The message boxes and input boxes of saving a macro from the command box and of the macro
// editor, in English and Greek.
namespace MacroMessages {

enum class Id {
    SaveMacroName, // input box
    SaveMacroNoName,
    SaveMacroIncorrectName,
    SaveMacroNameExists,
    SaveMacroNoFolder,
    SaveMacroNothing,
    EditMacrosNoFolder,
    AddName, // input box
    AddIncorrectName,
    AddNameExists,
    SaveNothing,
    SaveAsNothing,
    SaveAsName, // input box
    SaveAsIncorrectName,
    SaveAsNameExists,
    CancelModifications,
    DeleteMacro,
    CloseRefused,
};

// Shows a message box in the interface language; the name fills %1 of its text.
Prompt::Answer show(Parlavox& p, Id id, const QString& name = {});
// Shows an input box in the interface language; the name fills %1 of its text and the line of
// the characters a name may not hold fills %2. Cancel answers the empty text.
QString ask(Parlavox& p, Id id, const QString& defaultAnswer, const QString& name = {});
// The line the name prompts end with: the characters a macro name may not hold.
QString ForbiddenCharactersLine(bool greek);

} // namespace MacroMessages
