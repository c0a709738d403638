// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class RichTextBox;
class SocketControl;

// Adds one entry (its RTF) to the dialogue box with the optional stamp and the nickname label,
// logs its plain text, then empties the command box when asked and gives it the focus. An empty
// entry adds nothing. Costs the same however long the dialogue already is.
void AppendToDialogue(Parlavox& p, RichTextBox& dialogue, const QString& entry,
                      RichTextBox& commands, bool clear, SocketControl& socket);
// A line of the program's own at the end of the dialogue, in the label's font and stamped as an
// entry is; it is not logged.
void AppendNoticeToDialogue(Parlavox& p, RichTextBox& dialogue, const QString& notice);
