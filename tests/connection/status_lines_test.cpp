/*
 * Compares the status lines built for the stages of a call or a wait with their full wording in
 * English and in Greek. One table holds the stage, the values to fill in and both texts, and one
 * test builds the line twice per row, changing only the language flag. The texts are written out
 * in full, so a changed word, space or full stop fails the test.
 */
#include "connection/status_lines.h"

#include <QTest>

using StatusLine::Row;

class StatusLinesTest : public QObject {
    Q_OBJECT

private slots:
    void everyRowInBothLanguages_data();
    void everyRowInBothLanguages();
};

void StatusLinesTest::everyRowInBothLanguages_data() {
    QTest::addColumn<Row>("row");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("greek");

    // The order matters: the host or address comes first and the port second, as the line shows
    // them.
    const QStringList hostAndPort{QStringLiteral("pc.example"), QStringLiteral("1234")};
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
    // The label depends on the row, not on the value: an address is given here, yet the text says
    // "Remote computer / port", while the rows for an active or ended connection say "IP address".
    QTest::newRow("connection being made")
        << Row::ConnectionBeingMade << ipAndPort
        << QStringLiteral("Remote computer / port: 10.0.0.7 / 1234. Establishing a connection...")
        << QStringLiteral(
               "Απομακρυσμένος υπολογιστής / θύρα: 10.0.0.7 / 1234. Σύνδεση σε εξέλιξη...");
    // The second value is the local port, 5000, and not the caller's port as in the other rows
    // with an address.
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
    // In English this line and the next one are the same. Only the Greek verb tells whether the
    // connection ended by itself or the user closed it, so the two rows must stay separate.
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
}

// The first argument chooses the language: false gives English, true gives Greek. The values are
// the same for both, so a translation must use them in the same order.
void StatusLinesTest::everyRowInBothLanguages() {
    QFETCH(Row, row);
    QFETCH(QStringList, values);
    QFETCH(QString, english);
    QFETCH(QString, greek);
    QCOMPARE(StatusLine::build(false, row, values), english);
    QCOMPARE(StatusLine::build(true, row, values), greek);
}

// Building the lines is plain text work, so no GUI application is started.
QTEST_GUILESS_MAIN(StatusLinesTest)
#include "status_lines_test.moc"
