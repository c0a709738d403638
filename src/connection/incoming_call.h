// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;
class SocketControl;

// The socket's ConnectionRequest event while waiting: shows who calls, asks the user, and
// either rejects the call (idle) or accepts it and sends the answer greeting.
void HandleConnectionRequest(Parlavox& p, SocketControl& socket, int requestId);
