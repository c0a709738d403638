// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;
class RichTextBox;
class SocketControl;

// The connection operations of the Communication menu and the command line. Each takes the
// socket, the dialogue box, the command box and whether to empty the command box when it ends
// through the dialogue; CommandCall and CommandWait read their host and port from
// CommandArgument.
void CommandCall(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear);
void CommandWait(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear);
void CommandCancel(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                   bool clear);
void CommandClose(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                  bool clear);
void CommandRefresh(Parlavox& p, SocketControl& socket, RichTextBox& dialogue,
                    RichTextBox& commands, bool clear);
