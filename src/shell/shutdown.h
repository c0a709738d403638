// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;
class RichTextBox;
class SocketControl;

// Asks before giving up a wait, a call or a connection, and records a connection's end in the
// log; ExitConfirmed tells the caller whether the program may end.
void CommandExit(Parlavox& p, SocketControl& socket, RichTextBox& dialogue, RichTextBox& commands,
                 bool clear);

// File, Exit.
void FileExitClick(Parlavox& p);
// The close button, Alt+F4, the window list or the session ending; an unload from code never
// gets here.
void MainWindowCloseRequest(Parlavox& p);
