// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/chat_clock.h"

#include <QTest>

// Checks ChatDurationText against a table of second counts, from zero to the largest 32-bit value.
// Hours are unpadded and never roll over into days, while minutes and seconds take two digits.
class ChatClockTest : public QObject {
    Q_OBJECT

private slots:
    void durationShowsHoursMinutesSeconds_data();
    void durationShowsHoursMinutesSeconds();
};

void ChatClockTest::durationShowsHoursMinutesSeconds_data() {
    QTest::addColumn<qint32>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << 0 << QStringLiteral("0:00:00");
    QTest::newRow("first tick") << 1 << QStringLiteral("0:00:01");
    QTest::newRow("59 seconds") << 59 << QStringLiteral("0:00:59");
    QTest::newRow("a minute") << 60 << QStringLiteral("0:01:00");
    QTest::newRow("just under an hour") << 3599 << QStringLiteral("0:59:59");
    QTest::newRow("an hour") << 3600 << QStringLiteral("1:00:00");
    // 90061 is 25 * 3600 + 61, so the hours read 25 and the remaining 61 seconds read 01:01.
    QTest::newRow("a day and a bit") << 90061 << QStringLiteral("25:01:01");
    QTest::newRow("100 hours") << 360000 << QStringLiteral("100:00:00");
    // 596523 hours take 2147482800 seconds; the 847 left over are 14 minutes and 7 seconds.
    QTest::newRow("the largest count") << 2147483647 << QStringLiteral("596523:14:07");
}

void ChatClockTest::durationShowsHoursMinutesSeconds() {
    QFETCH(qint32, seconds);
    QFETCH(QString, shown);
    QCOMPARE(ChatDurationText(seconds), shown);
}

QTEST_GUILESS_MAIN(ChatClockTest)
#include "chat_clock_test.moc"
