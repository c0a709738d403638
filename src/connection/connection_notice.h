// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Records in the dialogue log that a connection began or ended: "[" date "_" time "]***** " and
// the status line as the panel shows it. Written only while logging is on and LogActive.
void WriteConnectionNotice(Parlavox& p, const QString& statusLine, SocketControl& socket);
// A failure report ends the chat as the peer's Close would: the log gets the chat's closing notice
// and no later line. A notice that cannot be written is not reported again.
void EndLogAfterFailure(Parlavox& p, bool chatEnded);
