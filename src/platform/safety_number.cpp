// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "safety_number.h"

#include <QCryptographicHash>
#include <QSslCertificate>
#include <QStringList>

#include <algorithm>

namespace SafetyNumber {

namespace {

// Turns two certificates into sixty digits that do not depend on argument order. Each certificate
// is hashed, the two hashes are joined in sorted order and hashed again, and that result is cut
// into groups; 12 times 5 bytes uses 60 of the 64 that SHA-512 gives.
constexpr int Groups = 12;
constexpr int BytesPerGroup = 5;
constexpr quint64 GroupModulus = 100000;

} // namespace

QByteArray fingerprint(const QSslCertificate& certificate) {
    return certificate.digest(QCryptographicHash::Sha256);
}

QString of(const QSslCertificate& one, const QSslCertificate& other) {
    const QByteArray first = fingerprint(one);
    const QByteArray second = fingerprint(other);
    const QByteArray hash = QCryptographicHash::hash(
        std::min(first, second) + std::max(first, second), QCryptographicHash::Sha512);
    QStringList groups;
    for (int group = 0; group < Groups; ++group) {
        quint64 value = 0;
        for (int at = 0; at < BytesPerGroup; ++at)
            value = (value << 8) | quint8(hash.at(group * BytesPerGroup + at));
        // Padding keeps each group five digits wide: bytes 00 00 01 86 A3 make 100003, which
        // leaves 3 and shows as "00003".
        groups << QStringLiteral("%1").arg(value % GroupModulus, 5, 10, QLatin1Char('0'));
    }
    return groups.join(QLatin1Char(' '));
}

} // namespace SafetyNumber
