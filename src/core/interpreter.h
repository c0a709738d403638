// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// The command box's key press: every key first lets pending events run; Ctrl+Enter (10) is
// discarded; Enter (13) is discarded and the line interpreted as a slash command, an action line
// or a chat message. The macro editor's Run calls it with 13 too.
void CommandBoxKeyPress(Parlavox& p, int& keyAscii);
