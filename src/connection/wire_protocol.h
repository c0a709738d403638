// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Sends one text to the peer, only while the socket reports itself connected; counts it.
void SendToPeer(Parlavox& p, SocketControl& socket, const QString& text);

// The name of the peer's log file made from the nickname, as LogFileNameOf makes it.
void SetLogFileName(Parlavox& p, const QString& nickname);

// The greetings that open a chat: the identification text, "S" (answering) or "C" (calling),
// the local nickname and a NUL.
QString AnswerGreeting(const Parlavox& p);
QString CallerGreeting(const Parlavox& p);
// The local nickname changed: the identification text, "N", the nickname and a NUL.
QString NicknameChange(const Parlavox& p);
// A line about the user: the identification text, "M" and the line's RTF.
QString ActionMessage(const Parlavox& p, const QString& rtf);

// Handles one whole message from the peer (already counted), one character per byte: a chat
// message, a greeting, a nickname change or an action message.
void HandleArrivedMessage(Parlavox& p, SocketControl& socket, const QString& data);
// The peer's last message was longer than a message may be: says in the dialogue box how many of
// its bytes were dropped.
void HandleDroppedBytes(Parlavox& p, qint64 bytes);
