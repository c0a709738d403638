// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

// Checks that SIGTERM, SIGHUP and SIGINT come out of TerminationSignals as terminationRequested,
// delivered through the event loop. The tests raise real signals in their own process, so a
// TerminationSignals object has to exist before the raise: with the default action the signal
// would end the test program.
class TerminationSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSignalArrivesOnTheEventLoop_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void eachSignalArrivesOnTheEventLoop() {
        QFETCH(int, signalNumber);
        const TerminationSignals termination;
        QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
        QCOMPARE(std::raise(signalNumber), 0);
        QCOMPARE(requested.count(), 0); // not inside the signal handler
        QVERIFY(requested.wait(5000));
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.at(0).at(0).toInt(), signalNumber);
    }

    void twoSignalsAreTwoRequests() {
        const TerminationSignals termination;
        QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
        std::raise(SIGTERM);
        std::raise(SIGHUP);
        // Waits until both have arrived. The second must be SIGHUP, so requests keep the order in
        // which the signals were raised.
        QTRY_COMPARE(requested.count(), 2);
        QCOMPARE(requested.at(1).at(0).toInt(), int(SIGHUP));
    }

    void endingRestoresTheDefaultHandlers() {
        { const TerminationSignals termination; }
        for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
            struct sigaction current {};
            // With a null new action sigaction changes nothing and just reports the current
            // handler.
            QCOMPARE(sigaction(signalNumber, nullptr, &current), 0);
            QVERIFY(current.sa_handler == SIG_DFL);
        }
    }
};

QTEST_GUILESS_MAIN(TerminationSignalsTest)
#include "termination_signals_test.moc"
