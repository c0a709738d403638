// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Every change of the connection state: the three flags and the status light are written here
// only, each transition in one function.

// Returns the copy to idle: flags cleared, connection labels blanked, light red, socket closed.
// The status line, the remote nickname, the clock and the counters keep their last values.
void ShowConnectionStatus(Parlavox& p, SocketControl& socket);
// A call has gone out: the light turns yellow and the copy is calling.
void ShowCalling(Parlavox& p);
// The socket listens: the light turns yellow and the copy is waiting.
void ShowWaiting(Parlavox& p);
// The greetings have been exchanged: the copy is connected to the peer the socket names, with a
// beep, the new chat's status line and a green light. Returns that status line.
QString ShowConnected(Parlavox& p, SocketControl& socket);
