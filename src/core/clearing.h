// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// mnuToolsClearDialogue: empties the dialogue box; the log file keeps what it has.
void ClearDialogueAction(Parlavox& p);
// mnuToolsClearCommands and Esc: empties the command box; the history keeps what it has.
void ClearCommandsAction(Parlavox& p);
