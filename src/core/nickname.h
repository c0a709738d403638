// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;
class RichTextBox;
class SocketControl;

// "/NICK": the nickname after the keyword, or asked for until it has 1 to 32 characters; stored,
// shown and told to the peer while connected. mnuToolsNick runs the bare keyword: it always asks,
// preset with the current nickname.
void CommandNick(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear);
