// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/status_lines.h"

#include <QTest>

using StatusLine::Row;

// Compares the text that StatusLine::build returns for a status row with the exact English and
// Greek sentences. The data slot fills a table with a row, its values and the two expected texts,
// and Qt Test then runs the slot of the same name once for each table row. The values are strings
// in the order the line shows them: address before port, or a port alone. Nothing is shared
// between runs, so table rows can be added or moved freely, but their texts must match to the
// letter, accents and punctuation included.
class StatusLinesTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowInBothLanguages_data();
    void everyRowInBothLanguages();
};

// Qt Test finds this slot by its "_data" ending and calls it before the test itself. Renaming one
// of the pair without the other leaves the test with no table.
void StatusLinesTest::everyRowInBothLanguages_data() {
    // The column names and types must agree with the QFETCH lines below, and each table row must
    // stream its cells in this order. A mismatch is noticed when the test runs, not when it
    // compiles.
    QTest::addColumn<Row>("row");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("greek");

    // The address as typed for a call, a name rather than a number. The rows about an outgoing
    // call that never became a chat use it with the label "Remote computer / port".
    const QStringList hostAndPort{QStringLiteral("pc.example"), QStringLiteral("1234")};
    // The numeric address of the other side, used from the moment a connection is being made. Port
    // 1234 stands for the remote port and 5000 for the local one, so a line that mixed them up
    // would not match.
    const QStringList ipAndPort{QStringLiteral("10.0.0.7"), QStringLiteral("1234")};
    const QStringList port{QStringLiteral("5000")};
    QTest::newRow("call starts")
        << Row::CallStarted << hostAndPort
        << QStringLiteral("Remote computer / port: pc.example / 1234. Calling...")
        << QStringLiteral("Απομακρυσμένος υπολογιστής / θύρα: pc.example / 1234. Κλήση...");
    QTest::newRow("wait starts")
        << Row::WaitStarted << port
        << QStringLiteral("Local port: 5000. Waiting for an incoming call...")
        << QStringLiteral("Τοπική θύρα: 5000. Αναμονή για εισερχόμενη κλήση...");
    // This line already has a numeric address but keeps the label of the call, "Remote computer /
    // port". The label with "IP address" comes with the exchanged greetings.
    QTest::newRow("connection being made")
        << Row::ConnectionBeingMade << ipAndPort
        << QStringLiteral("Remote computer / port: 10.0.0.7 / 1234. Establishing a connection...")
        << QStringLiteral(
               "Απομακρυσμένος υπολογιστής / θύρα: 10.0.0.7 / 1234. Σύνδεση σε εξέλιξη...");
    // The remote address stands beside the local port here, so the list is written out: ipAndPort
    // would bring 1234 under the label "Local port".
    QTest::newRow("call rejected")
        << Row::CallRejected << QStringList{QStringLiteral("10.0.0.7"), QStringLiteral("5000")}
        << QStringLiteral("Remote computer IP address / Local port: 10.0.0.7 / 5000. You "
                          "rejected the incoming call.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: 10.0.0.7 / "
                          "5000. Απορρίψατε την εισερχόμενη κλήση.");
    QTest::newRow("greetings exchanged")
        << Row::GreetingsExchanged << ipAndPort
        << QStringLiteral("Remote computer IP address / port: 10.0.0.7 / 1234. Active connection.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 10.0.0.7 / 1234. "
                          "Ενεργός σύνδεση.");
    QTest::newRow("no connection could be made")
        << Row::NoConnection << hostAndPort
        << QStringLiteral("Remote computer / port: pc.example / 1234. A connection could NOT be "
                          "established.")
        << QStringLiteral("Απομακρυσμένος υπολογιστής / θύρα: pc.example / 1234. Η σύνδεση ΔΕΝ "
                          "κατέστη εφικτή.");
    // The English text is the same as for the next table row, and only the Greek tells them apart:
    // "Αποσυνδέθηκε" speaks of the other side, "Αποσυνδεθήκατε" of the user. Swapping the two rows
    // in build would pass the English comparison and fail the Greek one.
    QTest::newRow("disconnected by the peer")
        << Row::Disconnected << ipAndPort
        << QStringLiteral("Remote computer IP address / port: 10.0.0.7 / 1234. Disconnected.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 10.0.0.7 / 1234. "
                          "Αποσυνδέθηκε.");
    QTest::newRow("closed by the user")
        << Row::ClosedByUser << ipAndPort
        << QStringLiteral("Remote computer IP address / port: 10.0.0.7 / 1234. Disconnected.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 10.0.0.7 / 1234. "
                          "Αποσυνδεθήκατε.");
    QTest::newRow("wait stopped")
        << Row::WaitStopped << port
        << QStringLiteral("Local port: 5000. You stopped waiting for an incoming call.")
        << QStringLiteral("Τοπική θύρα: 5000. Διακόψατε την αναμονή για εισερχόμενη κλήση.");
    QTest::newRow("call cancelled")
        << Row::CallCancelled << hostAndPort
        << QStringLiteral("Remote computer / port: pc.example / 1234. You cancelled the call.")
        << QStringLiteral(
               "Απομακρυσμένος υπολογιστής / θύρα: pc.example / 1234. Ακυρώσατε την κλήση.");

    // The rows of port mapping and of encrypted chats, some with IPv6 addresses.
    const QStringList ipv6AndPort{QStringLiteral("2001:db8::7"), QStringLiteral("1234")};
    // The address goes into the line whole and without brackets. As the separator is " / ", the
    // colons cannot run into the port: "2001:db8::7 / 5000".
    const QStringList ipv6AndLocalPort{QStringLiteral("2001:db8::7"), QStringLiteral("5000")};
    // With the port forwarded, the line gives the public address and port in place of "Local
    // port", while the sentence about waiting stays that of the plain wait.
    QTest::newRow("wait forwarded")
        << Row::WaitForwarded << QStringList{QStringLiteral("203.0.113.5"), QStringLiteral("5000")}
        << QStringLiteral("Public address / port: 203.0.113.5 / 5000. Waiting for an incoming "
                          "call...")
        << QStringLiteral("Δημόσια διεύθυνση / θύρα: 203.0.113.5 / 5000. Αναμονή για "
                          "εισερχόμενη κλήση...");
    // Without a forwarded port there is no public address to show, so this row and the next take
    // the port alone, under "Local port". They differ only in the reason given after the wait.
    QTest::newRow("wait not forwarded: no router")
        << Row::WaitNotForwardedNoRouter << port
        << QStringLiteral("Local port: 5000. Waiting for an incoming call; no router answered to "
                          "open the port.")
        << QStringLiteral("Τοπική θύρα: 5000. Αναμονή για εισερχόμενη κλήση· κανένας "
                          "δρομολογητής δεν απάντησε για να ανοίξει την θύρα.");
    QTest::newRow("wait not forwarded: refused")
        << Row::WaitNotForwardedRefused << port
        << QStringLiteral("Local port: 5000. Waiting for an incoming call; the router refused to "
                          "open the port.")
        << QStringLiteral("Τοπική θύρα: 5000. Αναμονή για εισερχόμενη κλήση· ο δρομολογητής "
                          "αρνήθηκε να ανοίξει την θύρα.");
    QTest::newRow("public address, IPv6")
        << Row::PublicAddress << QStringList{QStringLiteral("2001:db8::5"), QStringLiteral("5000")}
        << QStringLiteral("Public address / port: 2001:db8::5 / 5000. Opened by the router.")
        << QStringLiteral("Δημόσια διεύθυνση / θύρα: 2001:db8::5 / 5000. Την άνοιξε ο "
                          "δρομολογητής.");
    QTest::newRow("caller in the clear turned away")
        << Row::PlainCallerRefused << ipv6AndLocalPort
        << QStringLiteral("Remote computer IP address / Local port: 2001:db8::7 / 5000. You take "
                          "encrypted calls only: a call in the clear was turned away.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: 2001:db8::7 / "
                          "5000. Δέχεστε μόνο κρυπτογραφημένες κλήσεις: μια μη κρυπτογραφημένη "
                          "κλήση απορρίφθηκε.");
    // The sentence matches that of HandshakeFailed below, but the front differs. Here the other
    // side called, so its numeric address stands with the local port; there the user called, so
    // the typed host stands with the remote port.
    QTest::newRow("caller's handshake failed")
        << Row::CallerHandshakeFailed << ipv6AndLocalPort
        << QStringLiteral("Remote computer IP address / Local port: 2001:db8::7 / 5000. The "
                          "encrypted connection could NOT be established.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: 2001:db8::7 / "
                          "5000. Η κρυπτογραφημένη σύνδεση ΔΕΝ κατέστη εφικτή.");
    QTest::newRow("the other computer speaks no TLS")
        << Row::TlsNotSpoken << hostAndPort
        << QStringLiteral("Remote computer / port: pc.example / 1234. The other computer does not "
                          "accept encrypted calls.")
        << QStringLiteral("Απομακρυσμένος υπολογιστής / θύρα: pc.example / 1234. Ο απομακρυσμένος "
                          "υπολογιστής δεν δέχεται κρυπτογραφημένες κλήσεις.");
    QTest::newRow("handshake failed")
        << Row::HandshakeFailed << hostAndPort
        << QStringLiteral("Remote computer / port: pc.example / 1234. The encrypted connection "
                          "could NOT be established.")
        << QStringLiteral("Απομακρυσμένος υπολογιστής / θύρα: pc.example / 1234. Η "
                          "κρυπτογραφημένη σύνδεση ΔΕΝ κατέστη εφικτή.");
    // Altered data has two rows. Before the chat the line names the typed host and says nothing of
    // disconnecting; during the chat it names the numeric address and begins with "Disconnected:".
    QTest::newRow("altered before the chat")
        << Row::TamperedBeforeChat << hostAndPort
        << QStringLiteral("Remote computer / port: pc.example / 1234. The data received had been "
                          "altered on the way and was not shown.")
        << QStringLiteral("Απομακρυσμένος υπολογιστής / θύρα: pc.example / 1234. Τα δεδομένα που "
                          "ελήφθησαν είχαν αλλοιωθεί καθ' οδόν και δεν εμφανίσθηκαν.");
    QTest::newRow("altered during the chat")
        << Row::Tampered << ipv6AndPort
        << QStringLiteral("Remote computer IP address / port: 2001:db8::7 / 1234. Disconnected: "
                          "the data received had been altered on the way and was not shown.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 2001:db8::7 / 1234. "
                          "Αποσυνδέθηκε: τα δεδομένα που ελήφθησαν είχαν αλλοιωθεί καθ' οδόν και "
                          "δεν εμφανίσθηκαν.");
    QTest::newRow("new key not accepted")
        << Row::PeerKeyRefused << ipAndPort
        << QStringLiteral("Remote computer IP address / port: 10.0.0.7 / 1234. Disconnected: you "
                          "did not accept the new key of the remote computer.")
        << QStringLiteral("Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 10.0.0.7 / 1234. "
                          "Αποσυνδεθήκατε: δεν αποδεχθήκατε το νέο κλειδί του απομακρυσμένου "
                          "υπολογιστή.");
}

void StatusLinesTest::everyRowInBothLanguages() {
    QFETCH(Row, row);
    QFETCH(QStringList, values);
    QFETCH(QString, english);
    QFETCH(QString, greek);
    // The first argument of build chooses the language, false for English and true for Greek. A
    // failed QCOMPARE leaves the function at once, so a wrong English text hides the result of the
    // Greek one for that table row.
    QCOMPARE(StatusLine::build(false, row, values), english);
    QCOMPARE(StatusLine::build(true, row, values), greek);
}

// The test handles strings only, so an application object without a GUI is enough and no display
// is needed. The moc file is included after it because the Q_OBJECT class is declared in this
// source file.
QTEST_GUILESS_MAIN(StatusLinesTest)
#include "status_lines_test.moc"
