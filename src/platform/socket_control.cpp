// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "socket_control.h"

#include "arriving_caller.h"
#include "code_page.h"
#include "failure.h"
#include "host_address.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// A peer that sends faster than the program reads is held back by TCP, not by our memory.
constexpr qint64 ReadBufferBytes = 1 << 20;
// How long a closed connection may take to deliver what was sent before it is cut.
constexpr int LingerMilliseconds = 5000;

// Makes and takes TCP calls, in the clear or over TLS, and tells its owner of them by signals. A
// caller goes from takeRequests through an ArrivingCaller to pending_, and Accept moves it to
// socket_, which requires that Close has first ended the listening. Both directions meet in watch,
// which ties a socket's signals to state_. generation_ rises whenever socket_ is set or released,
// so queued work for an earlier socket does nothing. Wrong use throws Failure; failures of a
// running connection are emitted as Error.
bool isPort(int port) {
    return port >= 0 && port <= 65535;
}

[[noreturn]] void fail(int number, const char* description) {
    throw Failure(number, QString::fromLatin1(description));
}

// A caller that reset or closed before it was taken has no address left, or reads its end at
// once: there is nobody to ask about.
bool hasGone(QTcpSocket& caller) {
    if (caller.peerAddress().isNull())
        return true;
    // A zero timeout takes in only what the system already holds. Without it, state() could still
    // say connected for a caller whose close has not yet been processed.
    caller.waitForReadyRead(0);
    return caller.state() != QAbstractSocket::ConnectedState;
}

struct SocketFailure {
    int number;
    QString description;
};

SocketFailure describe(QAbstractSocket::SocketError error, const QString& detail) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return {ErrorNumber::SocketConnectionRefused, QStringLiteral("Connection refused")};
    case QAbstractSocket::HostNotFoundError:
        return {ErrorNumber::SocketHostNotFound, QStringLiteral("Host not found")};
    case QAbstractSocket::SocketTimeoutError:
        return {ErrorNumber::SocketTimedOut, QStringLiteral("Connection timed out")};
    case QAbstractSocket::NetworkError:
        return {ErrorNumber::SocketNetworkUnreachable, QStringLiteral("Network is unreachable")};
    case QAbstractSocket::SocketAddressNotAvailableError:
        return {ErrorNumber::SocketAddressNotAvailable,
                QStringLiteral("Address not available on this computer")};
    case QAbstractSocket::AddressInUseError:
        return {ErrorNumber::SocketAddressInUse, QStringLiteral("Address in use")};
    case QAbstractSocket::SocketAccessError:
        return {ErrorNumber::SocketAccessDenied, QStringLiteral("Permission denied")};
    default:
        // Errors without a number of their own share this one, so the socket's own text is kept to
        // tell them apart.
        return {ErrorNumber::SocketGeneric, detail};
    }
}

} // namespace

SocketControl::SocketControl(QObject* parent)
    : QObject(parent) {}

SocketControl::~SocketControl() = default;

void SocketControl::setProtocol(ProtocolValue protocol) {
    if (protocol != ProtocolValue::Tcp)
        fail(ErrorNumber::InvalidPropertyValue, "Only TCP is supported");
}

QString SocketControl::LocalHostName() const {
    return QHostInfo::localHostName();
}

QString SocketControl::LocalIP() const {
    const auto wanted = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    QList<QHostAddress> addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        // Both flags must be set: an interface that is up but not running gives only IsUp after
        // the mask, which differs from wanted, and is skipped.
        if ((flags & wanted) != wanted || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            addresses << entry.ip();
    }
    return HostAddress::preferredLocal(addresses);
}

int SocketControl::LocalPort() const {
    return localPort_;
}

void SocketControl::setLocalPort(int port) {
    if (!isPort(port))
        fail(ErrorNumber::InvalidPropertyValue, "Invalid property value: the port is out of range");
    // Only stored here; Listen uses it. Port 0 is allowed and lets the system choose one.
    localPort_ = port;
}

int SocketControl::RemotePort() const {
    return remotePort_;
}

QString SocketControl::RemoteHostIP() const {
    return remoteHostIp_;
}

int SocketControl::State() const {
    return state_;
}

// Every check comes before startFresh, so a call that is turned down here leaves a waiting request
// and the remembered peer as they were.
void SocketControl::Connect() {
    if (state_ != sckClosed && state_ != sckError)
        fail(ErrorNumber::SocketWrongState, "Wrong connection state for connecting");
    const QString host = HostAddress::forConnecting(remoteHost_);
    if (host.isEmpty())
        fail(ErrorNumber::SocketInvalidArgument, "Invalid argument: no remote host");
    // Must precede the cast to quint16 below, which would turn 65536 into 0 without complaint.
    if (!isPort(remotePort_))
        fail(ErrorNumber::InvalidPropertyValue, "Invalid property value: the port is out of range");
    if (encryptedOnly_)
        return connectEncrypted(host);
    startFresh();
    auto* socket = new QTcpSocket(this);
    watch(socket);
    // Set before the socket starts, because socketFailed ignores errors in any state but
    // sckConnecting and sckConnected.
    state_ = sckConnecting;
    socket->connectToHost(host, quint16(remotePort_));
}

void SocketControl::Listen() {
    if (state_ != sckClosed && state_ != sckError)
        fail(ErrorNumber::SocketWrongState, "Wrong connection state for listening");
    startFresh();
    auto* server = new CallerServer(this);
    // server_ is set only once listening works. On failure the local server is deleted, after its
    // error has been read, and state_ stays at the sckClosed that startFresh left.
    if (!server->listen(QHostAddress::Any, quint16(localPort_))) {
        const SocketFailure failure = describe(server->serverError(), server->errorString());
        delete server;
        throw Failure(failure.number, failure.description);
    }
    server_ = server;
    connect(server_, &QTcpServer::newConnection, this, &SocketControl::takeRequests);
    // Replaces a requested 0 with the port the system chose, so a later Listen asks for that same
    // port unless localPort_ changes in between.
    localPort_ = server_->serverPort();
    state_ = sckListening;
}

// Meant to follow Close, which ends the listening but keeps the request until control returns to
// the event loop. The three checks change nothing, so after a throw the request is still pending.
void SocketControl::Accept(int requestId) {
    if (!pending_)
        fail(ErrorNumber::SocketWrongState, "No connection request is pending");
    if (requestId != pendingId_)
        fail(ErrorNumber::SocketInvalidArgument, "Invalid argument: unknown connection request");
    if (state_ != sckClosed)
        fail(ErrorNumber::SocketWrongState, "Wrong connection state for accepting");
    QTcpSocket* socket = std::exchange(pending_, nullptr);
    pendingId_ = 0;
    watch(socket);
    // Must follow watch, which clears it. The socket connected before watch was attached, so the
    // connected signal that normally sets this will not come, and without it peerClosed would stay
    // silent.
    established_ = true;
    encryptionFailure_ = EncryptionFailure::None;
    state_ = sckConnected;

    // What the caller did while the request waited is told now, in order.
    const quint64 generation = generation_;
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(
            this, [this, generation] { announceData(generation); }, Qt::QueuedConnection);
    // The disconnected signal may have fired before watch was attached. Queued behind the data,
    // this lets DataArrival come before Closed; should disconnected still fire as well, peerClosed
    // tells of the end only once.
    if (socket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == generation_)
                    peerClosed();
            },
            Qt::QueuedConnection);
}

// Returns the number of encoded bytes handed to the socket, not of characters, and not of bytes
// the peer has received.
qsizetype SocketControl::SendData(const QString& text) {
    if (state_ != sckConnected || !socket_)
        fail(ErrorNumber::SocketWrongState, "Wrong connection state for sending: not connected");
    const QByteArray bytes = CodePage::greek().encode(text);
    socket_->write(bytes);
    // Written only to the socket's buffer, the bytes would leave when control next returns to the
    // event loop, after the sender has shown its own entry; they leave now.
    socket_->flush();
    return bytes.size();
}

QString SocketControl::GetData() {
    return CodePage::greek().decode(GetBytes());
}

// Works after the peer has closed too, since socket_ is kept until Close and may still hold unread
// bytes. bytesTaken_ lets announceData see whether its handler read something.
QByteArray SocketControl::GetBytes() {
    if (!socket_)
        return {};
    const QByteArray bytes = socket_->readAll();
    bytesTaken_ += bytes.size();
    return bytes;
}

void SocketControl::Close() {
    stopListening();
    dropArriving();
    releaseSocket();
    // A ConnectionRequest handler may call Close and then Accept, so the request has to outlive
    // this call. If it is not accepted by the next turn of the event loop, it is dropped.
    if (pending_)
        dropPendingLater();
    state_ = sckClosed;
}

void SocketControl::setIdentitySource(std::function<TlsIdentity()> source) {
    identitySource_ = std::move(source);
}

bool SocketControl::IsEncrypted() const {
    return encryptedSocket() != nullptr;
}

QSslCertificate SocketControl::LocalCertificate() const {
    const QSslSocket* socket = encryptedSocket();
    return socket ? socket->sslConfiguration().localCertificate() : QSslCertificate();
}

QSslCertificate SocketControl::PeerCertificate() const {
    const QSslSocket* socket = encryptedSocket();
    return socket ? socket->peerCertificate() : QSslCertificate();
}

// Falls back to pending_ when there is no socket_, so a waiting caller's certificate can be read
// before Accept. Gives null for a plain socket and for one whose handshake is not finished.
const QSslSocket* SocketControl::encryptedSocket() const {
    const auto* socket = qobject_cast<const QSslSocket*>(socket_ ? socket_ : pending_);
    return socket && socket->isEncrypted() ? socket : nullptr;
}

// The identity is had first: a call that cannot show one changes nothing.
void SocketControl::connectEncrypted(const QString& host) {
    if (!identitySource_)
        fail(ErrorNumber::Internal, "No identity for encrypted calls");
    const TlsIdentity identity = identitySource_();
    startFresh();
    auto* socket = new QSslSocket(this);
    // The identity has to be in place before connectToHostEncrypted, which begins the handshake as
    // soon as the connection stands.
    TlsSetup::prepare(*socket, identity);
    watch(socket);
    state_ = sckConnecting;
    socket->connectToHostEncrypted(host, quint16(remotePort_));
}

void SocketControl::takeRequests() {
    // One newConnection signal may stand for several callers, so the queue is emptied. server_ is
    // tested again each round because stopListening clears it.
    while (server_ && server_->hasPendingConnections()) {
        QTcpSocket* socket = server_->nextPendingConnection();
        // One request at a time: the others are turned away at once instead of piling up.
        if (pending_ || arriving_ || hasGone(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setReadBufferSize(ReadBufferBytes);
        // The cast is unchecked and relies on CallerServer handing out QSslSocket objects, for
        // plain callers as well.
        arriving_ = new ArrivingCaller(static_cast<QSslSocket*>(socket), encryptedOnly_,
                                       identitySource_, this);
        connect(arriving_, &ArrivingCaller::ready, this, &SocketControl::callerReady);
        connect(arriving_, &ArrivingCaller::refused, this, &SocketControl::callerRefused);
        connect(arriving_, &ArrivingCaller::identityFailed, this,
                &SocketControl::callerWithoutIdentity);
        // Started only after the signals are connected, so that an outcome told at once would
        // still be heard.
        arriving_->start();
    }
}

void SocketControl::callerReady(bool encrypted) {
    Q_UNUSED(encrypted);
    QSslSocket* socket = takeArriving();
    // The caller may have left while it was being examined; it is then dropped without any signal
    // to the owner.
    if (hasGone(*socket)) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    raiseRequest(socket);
}

void SocketControl::callerRefused(EncryptionFailure why) {
    QSslSocket* socket = takeArriving();
    // A caller in the clear that has already gone was never a call to tell of.
    const bool untold = why == EncryptionFailure::PlainRefused && hasGone(*socket);
    // Read before abort, which clears the peer's address, and before the signal, so that a handler
    // finds the refused caller in RemoteHostIP.
    rememberPeer(*socket);
    socket->abort();
    socket->deleteLater();
    if (!untold)
        emit CallerRefused(why);
}

void SocketControl::callerWithoutIdentity(int number, const QString& description) {
    QSslSocket* socket = takeArriving();
    rememberPeer(*socket);
    socket->abort();
    socket->deleteLater();
    emit IdentityFailed(number, description);
}

// Needs a non-null arriving_. Clearing it first makes room for the next caller; deleteLater is
// used because this can run inside a signal of that very object. The caller of this method must
// then keep or delete the socket.
QSslSocket* SocketControl::takeArriving() {
    ArrivingCaller* arriving = std::exchange(arriving_, nullptr);
    arriving->deleteLater();
    return arriving->release(this);
}

void SocketControl::dropArriving() {
    if (!arriving_)
        return;
    QSslSocket* socket = takeArriving();
    socket->abort();
    socket->deleteLater();
}

void SocketControl::raiseRequest(QTcpSocket* socket) {
    pending_ = socket;
    pendingId_ = nextRequestId_;
    // Wraps from INT_MAX to 1, not to 0, because a pendingId_ of 0 stands for no request.
    nextRequestId_ = nextRequestId_ == INT_MAX ? 1 : nextRequestId_ + 1;
    rememberPeer(*socket);
    // Emitted last, when the request is fully recorded, since the handler may call Accept or Close
    // from inside it.
    emit ConnectionRequest(pendingId_);
}

// Takes over as the current socket, so any earlier one must have been released first. The new
// generation_ is captured by the readyRead handler below.
void SocketControl::watch(QTcpSocket* socket) {
    ++generation_;
    socket_ = socket;
    established_ = false;
    alerted_ = false;
    socket->setReadBufferSize(ReadBufferBytes);
    // Callers come as QSslSocket, connected already; a call only as QSslSocket when encrypted.
    auto* tls = qobject_cast<QSslSocket*>(socket);
    connect(socket, &QTcpSocket::connected, this, [this, socket, tls] {
        // Means that the TCP connection stands, which for an encrypted call is earlier than
        // sckConnected. The flag decides whether peerClosed reports and whether an error leads to
        // sckError.
        established_ = true;
        rememberPeer(*socket);
        localPort_ = socket->localPort();
        // An encrypted call is connected once the handshake is done.
        if (tls)
            return;
        // Set before the signal, so that a Connected handler can already call SendData.
        state_ = sckConnected;
        emit Connected();
    });
    if (tls)
        watchEncryption(tls);
    connect(socket, &QTcpSocket::readyRead, this,
            [this, generation = generation_] { announceData(generation); });
    connect(socket, &QTcpSocket::disconnected, this, &SocketControl::peerClosed);
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, socket](QAbstractSocket::SocketError error) {
                // The peer closing is no failure: the Closed event tells it.
                if (error == QAbstractSocket::RemoteHostClosedError)
                    return;
                const auto* encrypted = qobject_cast<QSslSocket*>(socket);
                // Worked out before socketFailed emits Error, so it is up to date while the
                // handler runs. A plain socket resets it to None.
                encryptionFailure_ =
                    encrypted ? TlsSetup::failureOf(error, encrypted->isEncrypted(), alerted_)
                              : EncryptionFailure::None;
                const SocketFailure failure = describe(error, socket->errorString());
                socketFailed(failure.number, failure.description);
            });
}

void SocketControl::watchEncryption(QSslSocket* socket) {
    // Remembered because the alert and the socket error come as separate signals; the error
    // handler in watch passes the flag to failureOf.
    const auto alerted = [this] { alerted_ = true; };
    connect(socket, &QSslSocket::alertSent, this, alerted);
    connect(socket, &QSslSocket::alertReceived, this, alerted);
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        // A server without a certificate has nothing to compare: it cannot be told who it is.
        if (socket->peerCertificate().isNull()) {
            encryptionFailure_ = EncryptionFailure::Handshake;
            socketFailed(ErrorNumber::SocketGeneric,
                         QStringLiteral("The peer showed no certificate"));
            return;
        }
        state_ = sckConnected;
        emit Connected();
    });
}

void SocketControl::announceData(quint64 generation) {
    if (generation != generation_ || !socket_)
        return;
    const qint64 available = socket_->bytesAvailable();
    if (available <= 0)
        return;
    // Compared after the handler to see if it read anything. If 300 bytes were announced and read
    // and 40 came meanwhile, a queued call announces the 40. If nothing was read, no call is
    // queued, which would otherwise repeat without end; the next readyRead announces again.
    const qint64 takenBefore = bytesTaken_;
    emit DataArrival(int(std::min<qint64>(available, INT_MAX)));
    // Data that came while the handler ran raised no readyRead of its own.
    const bool moreArrived = generation == generation_ && socket_ && bytesTaken_ != takenBefore &&
                             socket_->bytesAvailable() > 0;
    if (moreArrived)
        QMetaObject::invokeMethod(
            this, [this, generation] { announceData(generation); }, Qt::QueuedConnection);
}

// established_ works as a latch: a connection that never stood reports no Closed, and one that did
// reports it once. socket_ stays, so that remaining data can be read.
void SocketControl::peerClosed() {
    if (!established_)
        return;
    established_ = false;
    state_ = sckClosing;
    emit Closed();
}

void SocketControl::socketFailed(int number, const QString& description) {
    if (state_ != sckConnecting && state_ != sckConnected)
        return;
    // A connection that never stood gets no Closed, so the error itself ends it in sckError, from
    // which Connect and Listen may start again. Otherwise state_ is left for peerClosed to change.
    if (!established_)
        state_ = sckError;
    emit Error(number, description);
}

void SocketControl::startFresh() {
    Close();
    // Close only schedules the dropping of a waiting request; a new call or a new listening needs
    // it gone now. The scheduled call then finds nothing to drop.
    dropPending();
    remoteHostIp_.clear();
    encryptionFailure_ = EncryptionFailure::None;
}

void SocketControl::stopListening() {
    QTcpServer* server = std::exchange(server_, nullptr);
    if (!server)
        return;
    server->disconnect(this);
    server->close();
    // Not deleted at once, because Close may be running inside the server's own newConnection
    // signal.
    server->deleteLater();
}

void SocketControl::releaseSocket() {
    QTcpSocket* socket = std::exchange(socket_, nullptr);
    ++generation_;
    established_ = false;
    if (!socket)
        return;
    // Cuts the way to peerClosed, so closing from this side raises no Closed event.
    socket->disconnect(this);
    if (socket->state() != QAbstractSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // A graceful close still delivers what was sent; a peer that reads nothing is cut off later.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The socket is the timer's context, so if it disconnects and is deleted within the 5000
    // milliseconds, the timer does not fire. Both ways of deletion are set up before
    // disconnectFromHost, which may disconnect at once when nothing is left to send.
    QTimer::singleShot(LingerMilliseconds, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });
    socket->disconnectFromHost();
}

void SocketControl::dropPending() {
    QTcpSocket* socket = std::exchange(pending_, nullptr);
    pendingId_ = 0;
    if (!socket)
        return;
    socket->abort();
    socket->deleteLater();
}

void SocketControl::dropPendingLater() {
    // The id guards a newer request: if 7 was waiting at Close, was accepted, and 8 came before
    // this ran, 8 is kept.
    QTimer::singleShot(0, this, [this, id = pendingId_] {
        if (pending_ && pendingId_ == id)
            dropPending();
    });
}

// Call it while the socket still has its peer, as abort clears the address. remotePort_ is also
// the port Connect uses, so after an incoming call it holds the caller's port until it is set
// again.
void SocketControl::rememberPeer(const QTcpSocket& socket) {
    remoteHostIp_ = HostAddress::shown(socket.peerAddress());
    remotePort_ = socket.peerPort();
}

#include "moc_socket_control.cpp"
