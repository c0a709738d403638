// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tls_identity.h"

#include <QAbstractSocket>

class QSslSocket;

// Why a connection that was to be encrypted does not go on.
enum class EncryptionFailure {
    None,
    PlainRefused, // a caller in the clear, while only encrypted calls are taken
    NotSpoken,    // the other side answered in the clear: it does not speak TLS
    Handshake,    // the two sides could not agree on an encrypted connection
    Tampered,     // a record did not check: the data was changed on its way
    NoIdentity,   // this computer's key pair could not be read or made
};

namespace TlsSetup {

// TLS 1.3 only, with this computer's identity, asking the peer for its certificate too. No
// authority vouches for either: the program compares the certificates itself.
void prepare(QSslSocket& socket, const TlsIdentity& identity);

// What a socket error of an encrypted socket means. Before the handshake ends, a peer that does
// not speak TLS is told apart by the alerts: OpenSSL sends none for bytes that are no TLS record,
// and a TLS peer that gives up sends one. After the handshake every TLS error is a record that
// did not check.
EncryptionFailure failureOf(QAbstractSocket::SocketError error, bool encrypted, bool alerted);

} // namespace TlsSetup
