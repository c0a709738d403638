// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// How a caller opens a connection, told from its first bytes before anyone answers: a TLS client
// speaks first, with a handshake record (content type 22, protocol major version 3), while a
// caller in the clear sends nothing until it is answered.
namespace TlsOpening {

enum class Kind { Undecided, Encrypted, Plain };

// The bytes the decision needs: the record's content type and its major version.
inline constexpr qsizetype BytesLooked = 2;

// `first` is what the caller has sent so far; once it has had time enough to speak, less than a
// record header means a caller in the clear.
Kind of(const QByteArray& first, bool hadTimeToSpeak);

} // namespace TlsOpening
