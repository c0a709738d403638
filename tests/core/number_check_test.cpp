// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_check.h"

#include <QTest>

// Checks how text is judged as a whole number within a range, and what value comes out of it. The
// table pairs a text and two bounds with the expected verdict; Qt Test runs judgesTheText once for
// each row, and that method puts the row to two locales. A verdict alone cannot tell a right
// reading from a wrong one that also falls inside the range, so a separate test compares the
// numbers themselves, with no value for a refused text.
class NumberCheckTest : public QObject {
    Q_OBJECT

private slots:
    void judgesTheText_data();
    void judgesTheText();
    void theValueIsTheWholeNumber();
};

void NumberCheckTest::judgesTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("inside") << "9" << 8 << 11 << true;
    // Both bounds belong to the range: with 8 and 11, the texts 8 and 11 pass while 7 and 12 do
    // not.
    QTest::newRow("the minimum") << "8" << 8 << 11 << true;
    QTest::newRow("the maximum") << "11" << 8 << 11 << true;
    QTest::newRow("below") << "7" << 8 << 11 << false;
    QTest::newRow("above") << "12" << 8 << 11 << false;
    QTest::newRow("leading zeros") << "0010" << 8 << 11 << true;
    QTest::newRow("a plus sign") << "+10" << 8 << 11 << true;
    QTest::newRow("a negative number") << "-5" << -10 << 0 << true;
    QTest::newRow("a sign alone") << "-" << -10 << 0 << false;
    QTest::newRow("two signs") << "--5" << -10 << 0 << false;
    QTest::newRow("a sign after the digits") << "5-" << -10 << 10 << false;
    // 1e1 would be 10, inside 8 to 11, so what refuses it is the notation and not the range.
    QTest::newRow("an exponent") << "1e1" << 8 << 11 << false;
    QTest::newRow("an exponent making a fraction") << "5e-1" << 0 << 11 << false;
    QTest::newRow("a full stop") << "9.0" << 8 << 11 << false;
    QTest::newRow("a full stop alone at the end") << "9." << 8 << 11 << false;
    QTest::newRow("a comma") << "9,5" << 8 << 11 << false;
    QTest::newRow("a comma and zero") << "9,0" << 8 << 11 << false;
    QTest::newRow("a leading space") << " 9" << 8 << 11 << false;
    QTest::newRow("a trailing space") << "9 " << 8 << 11 << false;
    QTest::newRow("an inner space") << "1 0" << 8 << 11 << false;
    QTest::newRow("a space after the sign") << "- 5" << -10 << 0 << false;
    QTest::newRow("a tab") << "9\t" << 8 << 11 << false;
    QTest::newRow("empty") << "" << 0 << 11 << false;
    QTest::newRow("spaces only") << "   " << 0 << 11 << false;
    QTest::newRow("a word") << "ten" << 8 << 11 << false;
    QTest::newRow("a number and a word") << "10pt" << 8 << 11 << false;
    QTest::newRow("hexadecimal") << "0xA" << 8 << 11 << false;
    // This is the Arabic-Indic digit nine, whose value would fit the range; it is refused all the
    // same.
    QTest::newRow("digits of another script") << "\u0669" << 8 << 11 << false;
    QTest::newRow("the largest 32-bit number")
        << "2147483647" << 0 << std::numeric_limits<int>::max() << true;
    QTest::newRow("the smallest 32-bit number")
        << "-2147483648" << std::numeric_limits<int>::min() << 0 << true;
    // One past the largest int has to be refused, not cut to 2147483647, which this range would
    // accept.
    QTest::newRow("beyond 32 bits")
        << "2147483648" << 0 << std::numeric_limits<int>::max() << false;
    QTest::newRow("far beyond 32 bits")
        << "99999999999999999999" << 0 << std::numeric_limits<int>::max() << false;
    QTest::newRow("below 32 bits")
        << "-2147483649" << std::numeric_limits<int>::min() << 0 << false;
    QTest::newRow("infinity") << "inf" << 0 << std::numeric_limits<int>::max() << false;
}

// Every case reads the same in both locales: neither's decimal separator makes a whole number.
void NumberCheckTest::judgesTheText() {
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, accepted);

    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Greek, QLocale::Greece)}) {
        QVERIFY2(IsIntegerInRange(text, minimum, maximum, locale) == accepted,
                 qPrintable(locale.name()));
    }
}

void NumberCheckTest::theValueIsTheWholeNumber() {
    QCOMPARE(IntegerInRange(QStringLiteral("10"), 8, 11, QLocale::c()), std::optional<int>(10));
    // Leading zeros do not mean octal: an octal reading of -0010 would give -8, which also lies
    // between -11 and 0 and would pass a check of the range alone.
    QCOMPARE(IntegerInRange(QStringLiteral("-0010"), -11, 0, QLocale::c()),
             std::optional<int>(-10));
    QCOMPARE(IntegerInRange(QStringLiteral("12"), 8, 11, QLocale::c()), std::nullopt);
}

QTEST_GUILESS_MAIN(NumberCheckTest)
#include "number_check_test.moc"
