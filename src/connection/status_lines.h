// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class Parlavox;

// The one-line texts of the status panel that tell the last connection event: a lead-in, the
// values joined by " / ", ". " and an outcome, in the interface language.
namespace StatusLine {

enum class Row {
    CallStarted,
    WaitStarted,
    ConnectionBeingMade,
    CallRejected,
    GreetingsExchanged,
    NoConnection,
    Disconnected,
    ClosedByUser,
    WaitStopped,
    CallCancelled,
    WaitForwarded,
    WaitNotForwardedNoRouter,
    WaitNotForwardedRefused,
    PublicAddress,
    PlainCallerRefused,
    CallerHandshakeFailed,
    TlsNotSpoken,
    HandshakeFailed,
    TamperedBeforeChat,
    Tampered,
    PeerKeyRefused,
};

QString build(bool greek, Row row, const QStringList& values);

QString forCallStarted(const Parlavox& p);
QString forWaitStarted(const Parlavox& p);
// The peer's address and port as the socket reports them.
QString forConnectionBeingMade(const Parlavox& p, const QString& ip, int port);
QString forCallRejected(const Parlavox& p, const QString& callerIp);
QString forGreetingsExchanged(const Parlavox& p);
QString forNoConnection(const Parlavox& p);
QString forDisconnected(const Parlavox& p);
QString forClosedByUser(const Parlavox& p);
QString forWaitStopped(const Parlavox& p);
QString forCallCancelled(const Parlavox& p);
// A wait once the home router has answered: the address and port to give the caller, or why
// there are none.
QString forWaitForwarded(const Parlavox& p, const QString& publicAddress, int publicPort);
QString forWaitNotForwarded(const Parlavox& p, bool refused);
// The dialogue log's note of where a caller reached this wait from the internet.
QString forPublicAddress(const Parlavox& p, const QString& publicAddress, int publicPort);
// The ends of encrypted calls and chats: `ip` and `port` of a caller, as the socket reports them.
QString forCallerTurnedAway(const Parlavox& p, Row row, const QString& ip);
QString forPeerKeyRefused(const Parlavox& p, const QString& ip, int port);
QString forCallFailed(const Parlavox& p, Row row);
QString forChatFailed(const Parlavox& p, Row row);

} // namespace StatusLine
