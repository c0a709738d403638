// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Returns the connection to idle (a chat it ends gets its closing notice in the log), tells which
// failure happened where, and offers to shut down.
void ReportError(Parlavox& p, int number, const QString& description, const QString& location,
                 SocketControl& socket);
