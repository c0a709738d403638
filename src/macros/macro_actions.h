// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// True when a usable macros folder is defined, asking the person to choose one for as long as
// it is missing; false when the person declines, which empties the folder for this run. The
// caller words the refusal.
bool EnsureMacrosFolder(Parlavox& p);
// mnuToolsSaveMacro: keeps the command box's formatted text as a macro under a name asked for.
void SaveMacroAction(Parlavox& p);
// mnuToolsEditMacros: opens the macro editor and submits the macro its Run hands over, as if
// typed in the command box and sent with Enter.
void EditMacrosAction(Parlavox& p);
