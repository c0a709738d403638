// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/tls_setup.h"

class Parlavox;
class SocketControl;

// The outgoing connection has been made: the status panel shows the peer; the call goes on
// until the answer greeting arrives.
void HandleConnect(Parlavox& p, SocketControl& socket);
// The peer closed the connection or it broke: what the peer sent is shown first, then the copy
// returns to idle, telling whether a chat ended or no connection could be made.
void HandleClose(Parlavox& p, SocketControl& socket);

// A caller was turned away before anyone was asked: in the clear while only encrypted calls are
// taken, or its handshake failed. The copy returns to idle and says why.
void HandleCallerRefused(Parlavox& p, SocketControl& socket, EncryptionFailure why);

// Connects the socket's events, the chat clock and the Communication menu of the main window.
void WireConnectionEvents(Parlavox& p);
