// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tls_setup.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace TlsSetup {

// Gives a socket its TLS settings and later turns the socket's errors into the program's own
// reasons for failure. The settings are gathered in a copy of Qt's default configuration and reach
// the socket only with the last call, so prepare has to run before the handshake starts.
void prepare(QSslSocket& socket, const TlsIdentity& identity) {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3);
    configuration.setPrivateKey(identity.key);
    configuration.setLocalCertificate(identity.certificate);
    // Asks for the peer's certificate without checking it against an authority.
    configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
    configuration.setCaCertificates({});
    socket.setSslConfiguration(configuration);
}

// An error outside the three TLS ones gives None whatever the flags say. encrypted is tested
// before alerted, so an alert after the handshake still means Tampered.
EncryptionFailure failureOf(QAbstractSocket::SocketError error, bool encrypted, bool alerted) {
    switch (error) {
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        break;
    default:
        return EncryptionFailure::None;
    }
    if (encrypted)
        return EncryptionFailure::Tampered;
    return alerted ? EncryptionFailure::Handshake : EncryptionFailure::NotSpoken;
}

} // namespace TlsSetup
