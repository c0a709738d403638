// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/host_address.h"

#include <QTest>

// Checks three steps in handling host addresses: preparing typed text for a connection, writing an
// address for display, and choosing one local address from a list. Every test function runs once
// for each row of its _data function and compares exact text. The candidates for the local address
// come from the rows, so the result does not depend on the network interfaces of the machine.
class HostAddressTest : public QObject {
    Q_OBJECT

private slots:
    void forConnectingDropsTheBracketsOfIpv6_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("host");
        QTest::newRow("IPv6 in brackets") << "[::1]"
                                          << "::1";
        QTest::newRow("IPv6 with a zone, in brackets") << "[fe80::1%lo]"
                                                       << "fe80::1%lo";
        // The outer spaces have to go together with the brackets.
        QTest::newRow("spaces around the brackets") << " [2001:db8::7] "
                                                    << "2001:db8::7";
        QTest::newRow("IPv6 without brackets") << "::1"
                                               << "::1";
        QTest::newRow("IPv4") << "192.0.2.7"
                              << "192.0.2.7";
        // Brackets belong to the notation for IPv6 only. Around an IPv4 address or a name they are
        // kept as part of what was typed.
        QTest::newRow("IPv4 in brackets stays as typed") << "[192.0.2.7]"
                                                         << "[192.0.2.7]";
        QTest::newRow("a name in brackets stays as typed") << "[example]"
                                                           << "[example]";
        // Without the closing bracket there is no pair to remove, even though an IPv6 address
        // follows.
        QTest::newRow("only an opening bracket") << "[::1"
                                                 << "[::1";
        QTest::newRow("a name") << "example.org"
                                << "example.org";
    }

    void forConnectingDropsTheBracketsOfIpv6() {
        QFETCH(QString, typed);
        QFETCH(QString, host);
        QCOMPARE(HostAddress::forConnecting(typed), host);
    }

    void shownIsTheShortFormAndMappedIpv4IsPlain_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("IPv4") << "10.0.0.7"
                              << "10.0.0.7";
        // A socket that serves both protocols reports an IPv4 peer in this form.
        QTest::newRow("IPv4 mapped into IPv6") << "::ffff:10.0.0.7"
                                               << "10.0.0.7";
        // Letters become lower case, leading zeros go, and the run of zero groups shrinks to "::".
        QTest::newRow("IPv6 written out") << "2001:0DB8:0000:0000:0000:0000:0000:0001"
                                          << "2001:db8::1";
        QTest::newRow("IPv6 loopback") << "0:0:0:0:0:0:0:1"
                                       << "::1";
        // The zone names the network interface, without which a link-local address is ambiguous.
        QTest::newRow("IPv6 with a zone") << "fe80::1%lo"
                                          << "fe80::1%lo";
    }

    void shownIsTheShortFormAndMappedIpv4IsPlain() {
        QFETCH(QString, address);
        QFETCH(QString, shown);
        QCOMPARE(HostAddress::shown(QHostAddress(address)), shown);
    }

    void preferredLocalTakesIpv4FirstThenIpv6_data() {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<QString>("preferred");
        // An empty list gives the IPv4 loopback address, not an empty string.
        QTest::newRow("nothing") << QStringList{} << "127.0.0.1";
        // The kind of address decides, not its place in the list.
        QTest::newRow("IPv4 after IPv6")
            << QStringList{"2001:db8::5", "192.168.1.5"} << "192.168.1.5";
        // The link-local fe80::5 is passed over although it stands first.
        QTest::newRow("only IPv6, link-local first")
            << QStringList{"fe80::5", "2001:db8::5"} << "2001:db8::5";
        // Neither ::1 nor fe80::5 is preferred here, so the result equals that of an empty list.
        QTest::newRow("only loopback and link-local")
            << QStringList{"127.0.0.1", "::1", "fe80::5"} << "127.0.0.1";
    }

    void preferredLocalTakesIpv4FirstThenIpv6() {
        QFETCH(QStringList, addresses);
        QFETCH(QString, preferred);
        QList<QHostAddress> list;
        for (const QString& address : addresses)
            list << QHostAddress(address);
        QCOMPARE(HostAddress::preferredLocal(list), preferred);
    }
};

QTEST_GUILESS_MAIN(HostAddressTest)
#include "host_address_test.moc"
