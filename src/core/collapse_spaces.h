// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// CommandArgument without trailing spaces and with every run of spaces shrunk to one. The socket
// is the shared procedures' own argument; a failure is reported on the window's socket, as every
// handler's is. The caller stores the result back into CommandArgument.
QString CollapseSpaces(Parlavox& p, SocketControl& socket);
