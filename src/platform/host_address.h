// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

// How addresses are written for the person and taken from what the person types: IPv6 in its
// short form (RFC 5952), IPv4 plainly, also when it reaches a dual-stack socket mapped into IPv6.
namespace HostAddress {

// The host to connect to: a bracketed IPv6 literal ("[::1]", as in URLs) loses its brackets.
QString forConnecting(const QString& host);

// The address as the person reads it.
QString shown(const QHostAddress& address);

// The address that names this computer to a peer: the first IPv4 address that is not loopback,
// else the first IPv6 address that is neither loopback nor link-local, else 127.0.0.1.
QString preferredLocal(const QList<QHostAddress>& addresses);

} // namespace HostAddress
