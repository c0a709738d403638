// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tls_identity.h"
#include "tls_setup.h"

#include <QObject>
#include <QString>

#include <functional>

class ArrivingCaller;
class QSslSocket;
class QTcpServer;
class QTcpSocket;

// One TCP control that either listens or holds one connection, reporting what happens as events
// on the interface thread. Text goes over the wire one byte per character in Windows-1253.
// Failing members throw Failure with a number and a description.
//
// A connection may be encrypted (TLS 1.3): everything above the control sends and receives the
// same text either way. A listening control tells an encrypted caller from one in the clear by
// its first bytes and takes it through the handshake before it raises ConnectionRequest.
class SocketControl : public QObject {
    Q_OBJECT

public:
    enum StateValue {
        sckClosed = 0,
        sckOpen = 1,
        sckListening = 2,
        sckConnectionPending = 3,
        sckResolvingHost = 4,
        sckHostResolved = 5,
        sckConnecting = 6,
        sckConnected = 7,
        sckClosing = 8,
        sckError = 9,
    };
    enum class ProtocolValue { Tcp, Udp };

    explicit SocketControl(QObject* parent = nullptr);
    ~SocketControl() override;

    void setProtocol(ProtocolValue protocol);

    // The host name, and the address of an up interface that names this computer to a peer
    // (HostAddress::preferredLocal).
    QString LocalHostName() const;
    QString LocalIP() const;

    int LocalPort() const; // while listening or connected, the port in use
    void setLocalPort(int port);
    // A bracketed IPv6 literal is taken without its brackets.
    QString RemoteHost() const { return remoteHost_; }
    void setRemoteHost(const QString& host) { remoteHost_ = host; }
    int RemotePort() const; // of the peer once connected or requested, else as set
    void setRemotePort(int port) { remotePort_ = port; }
    QString RemoteHostIP() const;

    int State() const;

    void Connect();
    void Listen();
    // Close keeps a pending request until control returns to the event loop, so that Accept can
    // take it over right after the Close that stops listening.
    void Accept(int requestId);
    // One byte per character, in the Greek code page; answers how many bytes went out.
    qsizetype SendData(const QString& text);
    QString GetData();
    QByteArray GetBytes(); // the same, as the bytes received
    void Close();

    // Encrypted calls only: Connect opens TLS before anything is sent, and a listening control
    // turns away callers in the clear. Off, a call goes in the clear, and an encrypted caller is
    // still taken.
    void setEncryptedOnly(bool on) { encryptedOnly_ = on; }
    bool EncryptedOnly() const { return encryptedOnly_; }
    // Where this computer's identity comes from, asked each time a connection needs one; it
    // throws Failure when there is none.
    void setIdentitySource(std::function<TlsIdentity()> source);
    // The connection, or the request waiting for Accept, is encrypted; its two certificates,
    // null in the clear.
    bool IsEncrypted() const;
    QSslCertificate LocalCertificate() const;
    QSslCertificate PeerCertificate() const;
    // What made the connection or the call of the last Error event fail, as far as encryption
    // had a part in it.
    EncryptionFailure LastEncryptionFailure() const { return encryptionFailure_; }

signals:
    void Connected();
    void Closed();
    void ConnectionRequest(int requestId);
    void DataArrival(int bytesTotal);
    void Error(int number, const QString& description);
    // A caller was turned away while listening, before any request: the control listens on.
    void CallerRefused(EncryptionFailure why);
    // An encrypted caller came, but this computer's identity could not be had.
    void IdentityFailed(int number, const QString& description);

private:
    void takeRequests();
    void connectEncrypted(const QString& host);
    void callerReady(bool encrypted);
    void callerRefused(EncryptionFailure why);
    void callerWithoutIdentity(int number, const QString& description);
    QSslSocket* takeArriving();
    void dropArriving();
    void raiseRequest(QTcpSocket* socket);
    void watch(QTcpSocket* socket);
    void watchEncryption(QSslSocket* socket);
    const QSslSocket* encryptedSocket() const;
    void announceData(quint64 generation);
    void peerClosed();
    void socketFailed(int number, const QString& description);
    void startFresh();
    void stopListening();
    void releaseSocket();
    void dropPending();
    void dropPendingLater();
    void rememberPeer(const QTcpSocket& socket);

    QString remoteHost_;
    int remotePort_ = 0;
    int localPort_ = 0;
    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;
    QTcpSocket* pending_ = nullptr;
    ArrivingCaller* arriving_ = nullptr;
    int pendingId_ = 0;
    int nextRequestId_ = 1;
    int state_ = sckClosed;
    QString remoteHostIp_;
    // Counts every change of the socket in use, so an event queued for an old one is dropped.
    quint64 generation_ = 0;
    qint64 bytesTaken_ = 0;
    bool established_ = false;
    bool encryptedOnly_ = false;
    std::function<TlsIdentity()> identitySource_;
    // A TLS alert went either way on the socket in use: its peer speaks TLS.
    bool alerted_ = false;
    EncryptionFailure encryptionFailure_ = EncryptionFailure::None;
};
