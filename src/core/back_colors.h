// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// mnuFormatBackcolorCommands and mnuFormatBackcolorDialogue: the colour dialog, preset with the
// box's back colour; the chosen colour is shown and stored.
void CommandsBackColorAction(Parlavox& p);
void DialogueBackColorAction(Parlavox& p);
