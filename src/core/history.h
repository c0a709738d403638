// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class Parlavox;
class RichTextBox;

// The last 50 lines entered, with their formatting, recalled with Page Up and Page Down.
void AddToHistory(Parlavox& p, RichTextBox& commands);
// mnuToolsClearHistory.
void ClearHistoryAction(Parlavox& p);
// The command box's key down: Tab is swallowed, Esc empties the box, Page Up and Page Down recall,
// each only without Shift, Ctrl and Alt.
void CommandBoxKeyDown(Parlavox& p, int& keyCode, Qt::KeyboardModifiers modifiers);
