// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arriving_caller.h"

#include "failure.h"
#include "tls_opening.h"

#include <QSslSocket>

#include <utility>

void CallerServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    addPendingConnection(socket);
}

ArrivingCaller::ArrivingCaller(QSslSocket* socket, bool encryptedOnly,
                               std::function<TlsIdentity()> identitySource, QObject* parent)
    : QObject(parent)
    , socket_(socket)
    , encryptedOnly_(encryptedOnly)
    , identitySource_(std::move(identitySource)) {
    socket_->setParent(this);
    speaking_.setSingleShot(true);
    speaking_.setInterval(SpeakingMilliseconds);
    handshake_.setSingleShot(true);
    handshake_.setInterval(HandshakeMilliseconds);
    connect(&speaking_, &QTimer::timeout, this, [this] {
        spokeLongEnough_ = true;
        examine();
    });
    connect(&handshake_, &QTimer::timeout, this, &ArrivingCaller::handshakeFailed);
}

ArrivingCaller::~ArrivingCaller() = default;

void ArrivingCaller::start() {
    connect(socket_, &QSslSocket::readyRead, this, &ArrivingCaller::examine);
    speaking_.start();
    examine();
}

QSslSocket* ArrivingCaller::release(QObject* parent) {
    finish();
    socket_->setParent(parent);
    return std::exchange(socket_, nullptr);
}

// Peeking leaves the bytes where they are: a caller in the clear has its first message read by
// the chat, and TLS reads its record from the socket once the handshake starts.
void ArrivingCaller::examine() {
    if (decided_)
        return;
    const QByteArray first = socket_->peek(TlsOpening::BytesLooked);
    switch (TlsOpening::of(first, spokeLongEnough_)) {
    case TlsOpening::Kind::Undecided:
        return;
    case TlsOpening::Kind::Plain:
        decided_ = true;
        finish();
        if (encryptedOnly_)
            emit refused(EncryptionFailure::PlainRefused);
        else
            emit ready(false);
        return;
    case TlsOpening::Kind::Encrypted:
        decided_ = true;
        encrypt();
        return;
    }
}

void ArrivingCaller::encrypt() {
    speaking_.stop();
    disconnect(socket_, &QSslSocket::readyRead, this, &ArrivingCaller::examine);
    TlsIdentity identity;
    try {
        identity = identitySource_();
    } catch (const Failure& failure) {
        finish();
        emit identityFailed(failure.number(), failure.description());
        return;
    }
    TlsSetup::prepare(*socket_, identity);
    connect(socket_, &QSslSocket::encrypted, this, [this] {
        // A client without a certificate has nothing to compare: it cannot be told who it is.
        if (socket_->peerCertificate().isNull())
            return handshakeFailed();
        finish();
        emit ready(true);
    });
    connect(socket_, &QSslSocket::errorOccurred, this, &ArrivingCaller::handshakeFailed);
    connect(socket_, &QSslSocket::disconnected, this, &ArrivingCaller::handshakeFailed);
    handshake_.start();
    socket_->startServerEncryption();
}

void ArrivingCaller::handshakeFailed() {
    finish();
    emit refused(EncryptionFailure::Handshake);
}

// Nothing of the look or of the handshake may reach the program once it is decided.
void ArrivingCaller::finish() {
    speaking_.stop();
    handshake_.stop();
    if (socket_)
        socket_->disconnect(this);
}
