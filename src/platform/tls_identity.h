// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>

// This computer's long-term key pair for encrypted chats, with the self-signed certificate the
// handshake shows the peer. Peers pin the certificate itself, so no authority ever signs it.
struct TlsIdentity {
    QSslKey key;
    QSslCertificate certificate;

    bool isNull() const { return key.isNull() || certificate.isNull(); }

    // A new P-256 key pair and a certificate of it, made with OpenSSL: Qt makes neither.
    static TlsIdentity make();
    // The private key and the certificate, in PEM, one after the other.
    QByteArray toPem() const;
    // A null identity when the text holds no usable key and certificate of that key.
    static TlsIdentity fromPem(const QByteArray& pem);
};
