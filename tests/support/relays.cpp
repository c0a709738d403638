// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "relays.h"

#include "platform/arriving_caller.h"
#include "platform/tls_setup.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpSocket>

// Puts test peers on the network path between a caller and a waiting copy. Each relay accepts a
// call, places its own call to the target port, and copies bytes both ways while recording them;
// hanging up on one side closes the other. The plain relay can also alter a byte in transit, while
// the TLS relay ends encryption on both sides and so records clear text. The older TLS server only
// takes callers through a handshake limited to TLS 1.2. All of it is driven by socket signals, so
// the event loop must run.
TcpRelay::TcpRelay(quint16 targetPort)
    : targetPort_(targetPort) {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, &TcpRelay::take);
}

TcpRelay::~TcpRelay() {
    delete caller_;
    // The outgoing socket is created without a parent, so nothing else would free it.
    delete waiter_;
}

void TcpRelay::take() {
    QTcpSocket* caller = server_.nextPendingConnection();
    // caller_ stays set after a hang-up, so one relay serves one call and closes later ones.
    if (!caller || caller_) {
        delete caller;
        return;
    }
    caller_ = caller;
    waiter_ = new QTcpSocket;
    // The caller may speak before the outgoing call is up; those bytes wait in held_.
    connect(caller_, &QTcpSocket::readyRead, this, [this] {
        if (waiter_->state() == QAbstractSocket::ConnectedState)
            return pass(*caller_, *waiter_, Direction::FromCaller);
        held_ += caller_->readAll();
    });
    // Held bytes go out first, then whatever is still unread, which keeps the stream in order.
    connect(waiter_, &QTcpSocket::connected, this, [this] {
        fromCaller += held_;
        waiter_->write(std::exchange(held_, {}));
        pass(*caller_, *waiter_, Direction::FromCaller);
    });
    connect(waiter_, &QTcpSocket::readyRead, this,
            [this] { pass(*waiter_, *caller_, Direction::FromWaiter); });
    // Whoever goes, the relay hangs up the other side once it has passed everything on.
    connect(caller_, &QTcpSocket::disconnected, waiter_, &QTcpSocket::disconnectFromHost);
    connect(waiter_, &QTcpSocket::disconnected, caller_, &QTcpSocket::disconnectFromHost);
    waiter_->connectToHost(QHostAddress::LocalHost, targetPort_);
}

void TcpRelay::pass(QTcpSocket& from, QTcpSocket& to, Direction direction) {
    QByteArray bytes = from.readAll();
    // Returning here keeps an armed flip for the next real bytes, and the index size - 1 below
    // needs at least one byte.
    if (bytes.isEmpty())
        return;
    if (armed_ && flipping_ == direction) {
        armed_ = false;
        ++flips_;
        // Flips the lowest bit, so 0x41 becomes 0x40. The record below takes the bytes as changed.
        bytes[bytes.size() - 1] = char(bytes.back() ^ 0x01);
    }
    (direction == Direction::FromCaller ? fromCaller : fromWaiter) += bytes;
    to.write(bytes);
}

TlsRelay::TlsRelay(quint16 targetPort)
    : targetPort_(targetPort)
    , towardsCaller_(TlsIdentity::make())
    , towardsWaiter_(TlsIdentity::make())
    , server_(new CallerServer(this)) {
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, &TlsRelay::take);
}

TlsRelay::~TlsRelay() {
    delete caller_;
    delete waiter_;
}

void TlsRelay::take() {
    auto* caller = static_cast<QSslSocket*>(server_->nextPendingConnection());
    if (!caller || caller_) {
        delete caller;
        return;
    }
    // Ownership passes from the server to the relay, whose destructor deletes the socket.
    caller->setParent(nullptr);
    caller_ = caller;
    waiter_ = new QSslSocket;
    // Each side is shown a different identity, and both are set before either handshake starts.
    TlsSetup::prepare(*caller_, towardsCaller_);
    TlsSetup::prepare(*waiter_, towardsWaiter_);
    connect(caller_, &QSslSocket::readyRead, this,
            [this] { pass(*caller_, *waiter_, fromCaller); });
    connect(waiter_, &QSslSocket::readyRead, this,
            [this] { pass(*waiter_, *caller_, fromWaiter); });
    // Whichever handshake ends last, its signal moves on what the other side had already sent; no
    // new readyRead would come for those bytes.
    connect(waiter_, &QSslSocket::encrypted, this,
            [this] { pass(*caller_, *waiter_, fromCaller); });
    connect(caller_, &QSslSocket::encrypted, this,
            [this] { pass(*waiter_, *caller_, fromWaiter); });
    connect(caller_, &QSslSocket::disconnected, waiter_, &QSslSocket::disconnectFromHost);
    connect(waiter_, &QSslSocket::disconnected, caller_, &QSslSocket::disconnectFromHost);
    caller_->startServerEncryption();
    waiter_->connectToHostEncrypted(QStringLiteral("127.0.0.1"), targetPort_);
}

// Held in the socket it came from until the other side's handshake is done.
void TlsRelay::pass(QSslSocket& from, QSslSocket& to, QByteArray& record) {
    if (!from.isEncrypted() || !to.isEncrypted())
        return;
    const QByteArray bytes = from.readAll();
    record += bytes;
    to.write(bytes);
}

namespace OlderTls {

void prepare(QSslSocket& socket, const TlsIdentity& identity) {
    TlsSetup::prepare(socket, identity);
    QSslConfiguration configuration = socket.sslConfiguration();
    // Set after the shared preparation, so that this choice of protocol stands. The configuration
    // is a copy and has to be put back into the socket.
    configuration.setProtocol(QSsl::TlsV1_2);
    socket.setSslConfiguration(configuration);
}

Server::Server()
    : identity_(TlsIdentity::make())
    , server_(new CallerServer(this)) {
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        auto* caller = static_cast<QSslSocket*>(server_->nextPendingConnection());
        prepare(*caller, identity_);
        connect(caller, &QSslSocket::encrypted, this, [this] { encrypted = true; });
        connect(caller, &QSslSocket::disconnected, caller, &QObject::deleteLater);
        caller->startServerEncryption();
    });
}

} // namespace OlderTls
