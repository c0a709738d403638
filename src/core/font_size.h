// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;
class RichTextBox;
class SocketControl;

// "/SIZE": the size after the keyword, or asked for until it is a whole number from 8 to 11;
// the typing format takes it. Cancelling changes nothing and keeps the command box's text.
// mnuFormatFontSize runs the bare keyword: it always asks, preset with the current size.
void CommandFontSize(Parlavox& p, SocketControl& socket, RichTextBox& dialogue,
                     RichTextBox& commands, bool clear);
