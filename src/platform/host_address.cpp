// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host_address.h"

#include <algorithm>

namespace HostAddress {

QString forConnecting(const QString& host) {
    const QString trimmed = host.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return trimmed;
    const QString inside = trimmed.mid(1, trimmed.size() - 2);
    const QHostAddress address(inside);
    return address.protocol() == QAbstractSocket::IPv6Protocol ? inside : trimmed;
}

QString shown(const QHostAddress& address) {
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped && address.protocol() == QAbstractSocket::IPv6Protocol)
        return QHostAddress(ipv4).toString();
    return address.toString();
}

// The order of the list decides among several matches. An empty list, or one with only ::1 and
// fe80::1, passes both searches and gives 127.0.0.1.
QString preferredLocal(const QList<QHostAddress>& addresses) {
    const auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& a) {
        return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback();
    });
    if (ipv4 != addresses.end())
        return ipv4->toString();
    const auto ipv6 = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& a) {
        return a.protocol() == QAbstractSocket::IPv6Protocol && a.isGlobal();
    });
    if (ipv6 != addresses.end())
        return ipv6->toString();
    return QStringLiteral("127.0.0.1");
}

} // namespace HostAddress
