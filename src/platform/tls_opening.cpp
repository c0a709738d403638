// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tls_opening.h"

namespace TlsOpening {

namespace {

// Gives its verdict from two bytes at most, and from one if that byte already rules TLS out.
constexpr char HandshakeRecord = 0x16;
constexpr char MajorVersion = 0x03;

} // namespace

Kind of(const QByteArray& first, bool hadTimeToSpeak) {
    if (!first.isEmpty() && first.at(0) != HandshakeRecord)
        return Kind::Plain;
    if (first.size() >= BytesLooked)
        return first.at(1) == MajorVersion ? Kind::Encrypted : Kind::Plain;
    // A lone 0x16 stays Undecided until the time is up, then counts as Plain.
    return hadTimeToSpeak ? Kind::Plain : Kind::Undecided;
}

} // namespace TlsOpening
