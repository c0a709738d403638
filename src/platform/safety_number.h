// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QSslCertificate;

// What two people read to each other to know that nobody sits between them: both computers
// work it out from the same two certificates, so it is the same on both screens whoever called,
// and a man in the middle, who shows each side a certificate of his own, changes it.
namespace SafetyNumber {

// The SHA-256 of the certificate as the handshake sends it (DER).
QByteArray fingerprint(const QSslCertificate& certificate);

// Twelve groups of five digits: a SHA-512 of the two fingerprints, the smaller first, each five
// bytes of it taken as a number modulo 100000. Sixty digits leave a man in the middle, who may
// try keys for both sides, no pair he can find.
QString of(const QSslCertificate& one, const QSslCertificate& other);

} // namespace SafetyNumber
