// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/tls_identity.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

class QSslSocket;
class QTcpSocket;

// What sits on the path between two copies in a test, on 127.0.0.1 with a port the system
// chooses: the caller calls the relay, which calls the waiting copy and passes the bytes on.
// One call at a time.
class TcpRelay : public QObject {
    Q_OBJECT

public:
    enum class Direction { FromCaller, FromWaiter };

    explicit TcpRelay(quint16 targetPort);
    ~TcpRelay() override;

    quint16 port() const { return server_.serverPort(); }
    // Every byte passed on so far, in each direction, as it went over the wire.
    QByteArray fromCaller;
    QByteArray fromWaiter;
    // The last byte of the next piece that passes in that direction is changed on the way.
    void flipLastByteOfNext(Direction direction) { flipping_ = direction, armed_ = true; }
    bool flipped() const { return flips_ > 0; }

private:
    void take();
    void pass(QTcpSocket& from, QTcpSocket& to, Direction direction);

    quint16 targetPort_;
    QTcpServer server_;
    QTcpSocket* caller_ = nullptr;
    QTcpSocket* waiter_ = nullptr;
    QByteArray held_; // from the caller, before the waiting copy took the relay's call
    Direction flipping_ = Direction::FromCaller;
    bool armed_ = false;
    int flips_ = 0;
};

// A man in the middle: it ends the caller's TLS with a key of its own, makes its own TLS call to
// the waiting copy with another, and passes on what it reads in the clear.
class TlsRelay : public QObject {
    Q_OBJECT

public:
    explicit TlsRelay(quint16 targetPort);
    ~TlsRelay() override;

    quint16 port() const { return server_->serverPort(); }
    // What it read in the clear, in each direction.
    QByteArray fromCaller;
    QByteArray fromWaiter;
    const TlsIdentity& towardsCaller() const { return towardsCaller_; }
    const TlsIdentity& towardsWaiter() const { return towardsWaiter_; }

private:
    void take();
    void pass(QSslSocket& from, QSslSocket& to, QByteArray& record);

    quint16 targetPort_;
    TlsIdentity towardsCaller_;
    TlsIdentity towardsWaiter_;
    QTcpServer* server_;
    QSslSocket* caller_ = nullptr;
    QSslSocket* waiter_ = nullptr;
};

// A TLS peer that speaks TLS 1.2 and nothing later, with a certificate of its own: what a copy
// must turn away, whichever side it is on.
namespace OlderTls {

void prepare(QSslSocket& socket, const TlsIdentity& identity);

// Listens on 127.0.0.1 with a port the system chooses, and takes each caller through the
// handshake as a TLS 1.2 server.
class Server : public QObject {
    Q_OBJECT

public:
    Server();
    quint16 port() const { return server_->serverPort(); }
    // A caller went through the handshake: it took TLS 1.2.
    bool encrypted = false;

private:
    TlsIdentity identity_;
    QTcpServer* server_;
};

} // namespace OlderTls
