// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tls_identity.h"
#include "tls_setup.h"

#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <functional>

class QSslSocket;

// A listener whose callers arrive as QSslSocket, still in the clear, so that each can be looked
// at first and then either encrypted or taken as it is.
class CallerServer : public QTcpServer {
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override;
};

// A caller that has just come in, looked at before anyone is asked about it: its first bytes tell
// an encrypted caller from one in the clear (left unread, for the chat to take), and an encrypted
// caller is taken through the handshake first, so that the question can tell whose key it is.
class ArrivingCaller : public QObject {
    Q_OBJECT

public:
    // How long a TLS client may take to send its first record after the connection is made: it
    // sends it at once, so only a lost packet comes later.
    static constexpr int SpeakingMilliseconds = 1000;
    // A handshake that takes longer is given up, so that a stalled caller cannot hold the wait.
    static constexpr int HandshakeMilliseconds = 10000;

    // Takes the socket over, as a child.
    ArrivingCaller(QSslSocket* socket, bool encryptedOnly,
                   std::function<TlsIdentity()> identitySource, QObject* parent);
    ~ArrivingCaller() override;

    // Call once the signals are connected: the decision may come at once.
    void start();
    QSslSocket& socket() const { return *socket_; }
    // Hands the socket over to its new parent; the caller is then done with.
    QSslSocket* release(QObject* parent);

signals:
    // It may be asked about: encrypted, with the peer's certificate at hand, or in the clear.
    void ready(bool encrypted);
    // Turned away before anyone was asked: a caller in the clear while only encrypted calls are
    // taken, a failed handshake, or no identity of this computer to show.
    void refused(EncryptionFailure why);
    // The identity could not be had: the failure, for the program to report.
    void identityFailed(int number, const QString& description);

private:
    void examine();
    void encrypt();
    void handshakeFailed();
    void finish();

    QSslSocket* socket_;
    bool encryptedOnly_;
    std::function<TlsIdentity()> identitySource_;
    QTimer speaking_;
    QTimer handshake_;
    bool spokeLongEnough_ = false;
    bool decided_ = false;
};
