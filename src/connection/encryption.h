// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;
class SocketControl;

// Encrypted chats as the program shows them: the setting, this computer's key file and the
// peers' keys beside the settings file, the safety number, and the key check when a peer names
// itself. The socket control does the encryption; a chat in the clear meets none of this.
namespace Encryption {

// Gives the socket its identity source (the key file, made on first need) and the setting.
void prepare(Parlavox& p, SocketControl& socket);
// The setting: calls made encrypted only, and callers in the clear turned away.
void setEncryptCalls(Parlavox& p, bool on);

QString keyFilePath(const Parlavox& p);
QString knownPeersPath(const Parlavox& p);

// The connection's safety number; empty in the clear.
QString safetyNumber(const SocketControl& socket);
// Says what the light stands for: an encrypted chat with its safety number, or nothing extra.
void showOnLight(Parlavox& p, const SocketControl& socket);
// The text the connection notice of an encrypted chat adds to its status line; empty in the clear.
QString noticeAddition(const Parlavox& p, const SocketControl& socket);
// The paragraph the incoming-call question adds for an encrypted caller; empty in the clear.
QString incomingCallAddition(Parlavox& p, const SocketControl& socket);

// The peer names itself: a nickname met for the first time keeps its key, one that comes back
// with another key is a warning, and the person decides. False when the chat is not to go on.
bool peerKeyAccepted(Parlavox& p, SocketControl& socket, const QString& nickname);

} // namespace Encryption
