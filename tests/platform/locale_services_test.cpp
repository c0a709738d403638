// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/locale_services.h"

#include <QTest>

#include <limits>

// Checks how numbers, dates and times are written for a locale and how decimals are read back. The
// cases pass their locale explicitly, so the regional settings of the machine do not decide the
// result. Formatting and parsing of decimals are tested as a pair, and the ok flag is checked
// along with the value because a failed parse returns 0.0, which is also a valid number.
class LocaleServicesTest : public QObject {
    Q_OBJECT

private slots:
    void groupedNumber_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("number");
        QTest::addColumn<QString>("expected");
        // QLocale leaves group separators out for the C locale by default, yet a comma is expected
        // for it here too.
        const struct {
            const char* locale;
            const char* separator;
        } locales[] = {{"C", ","}, {"en_US", ","}, {"de_DE", "."}, {"el_GR", "."}};
        for (const auto& [locale, separator] : locales) {
            const QString s = QString::fromUtf8(separator);
            const QString name = QString::fromLatin1(locale);
            // The locale goes into the row name, so a failure names both, as in "de_DE four
            // digits".
            const auto row = [&](const char* what, qint64 number, const QString& expected) {
                QTest::addRow("%s %s", locale, what) << name << number << expected;
            };
            row("zero", 0, QStringLiteral("0"));
            row("three digits", 999, QStringLiteral("999"));
            // Grouping begins here: 999 has no separator, 1000 has one.
            row("four digits", 1000, QStringList{"1", "000"}.join(s));
            row("seven digits", 1234567, QStringList{"1", "234", "567"}.join(s));
            // The largest value of a signed 32-bit integer.
            row("largest counter", 2147483647, QStringList{"2", "147", "483", "647"}.join(s));
            row("negative", -1234567, "-" + QStringList{"1", "234", "567"}.join(s));
        }
        // This number has no positive counterpart in 64 bits, so code that dropped the sign by
        // negating it would overflow.
        QTest::newRow("lowest 64-bit number")
            << QStringLiteral("C") << std::numeric_limits<qint64>::min()
            << QStringLiteral("-9,223,372,036,854,775,808");
    }

    void groupedNumber() {
        QFETCH(QString, locale);
        QFETCH(qint64, number);
        QFETCH(QString, expected);
        QCOMPARE(LocaleServices::groupedNumber(number, QLocale(locale)), expected);
    }

    void decimals_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("C") << QStringLiteral("C") << 7.8 << QStringLiteral("7.8");
        QTest::newRow("en_US") << QStringLiteral("en_US") << 7.8 << QStringLiteral("7.8");
        QTest::newRow("de_DE") << QStringLiteral("de_DE") << 7.8 << QStringLiteral("7,8");
        QTest::newRow("el_GR") << QStringLiteral("el_GR") << 10.25 << QStringLiteral("10,25");
        QTest::newRow("whole number") << QStringLiteral("de_DE") << 12.0 << QStringLiteral("12");
        // Decimals stay ungrouped, unlike the whole numbers above, where 12345 would get a
        // separator.
        QTest::newRow("no grouping")
            << QStringLiteral("en_US") << 12345.5 << QStringLiteral("12345.5");
    }

    void decimals() {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, text);
        const QLocale l(locale);
        QCOMPARE(LocaleServices::formatDecimal(value, l), text);
        bool ok = false;
        QCOMPARE(LocaleServices::parseDecimal(text, &ok, l), value);
        QVERIFY(ok);
        // As a double this sum is 0.30000000000000004, which needs many digits to write out.
        // QCOMPARE allows doubles a small relative difference, so the value has to survive the
        // round trip, but not necessarily to the last bit.
        const double sum = 0.1 + 0.2;
        QCOMPARE(LocaleServices::parseDecimal(LocaleServices::formatDecimal(sum, l), &ok, l), sum);
        QVERIFY(ok);
    }

    void parsingRejectsWhatIsNoNumber_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("word") << QStringLiteral("C") << QStringLiteral("big");
        QTest::newRow("empty") << QStringLiteral("C") << QString();
        // Group separators are refused even where they suit the locale. The point is also accepted
        // as a decimal separator, as a later test shows, so its meaning would be unclear.
        QTest::newRow("grouped") << QStringLiteral("de_DE") << QStringLiteral("1.234,5");
        QTest::newRow("comma where the point separates")
            << QStringLiteral("en_US") << QStringLiteral("7,8");
        // Qt's own conversion accepts "inf" and "nan" as doubles, so both have to be turned away
        // separately.
        QTest::newRow("infinity") << QStringLiteral("C") << QStringLiteral("inf");
        QTest::newRow("not a number") << QStringLiteral("C") << QStringLiteral("nan");
    }

    void parsingRejectsWhatIsNoNumber() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        // Starts as true, so the check below passes only if parseDecimal clears it.
        bool ok = true;
        QCOMPARE(LocaleServices::parseDecimal(text, &ok, QLocale(locale)), 0.0);
        QVERIFY(!ok);
    }

    void aPointStillReadsWhereTheCommaSeparates() {
        bool ok = false;
        // 7.8 is read although German writes 7,8, and the spaces around it do not matter.
        QCOMPARE(LocaleServices::parseDecimal(" 7.8 ", &ok, QLocale(QStringLiteral("de_DE"))), 7.8);
        QVERIFY(ok);
    }

    void longDateAndTimeFollowTheLocale() {
        const QLocale english(QStringLiteral("en_US"));
        QCOMPARE(LocaleServices::longDate(QDate(2024, 3, 5), english),
                 QStringLiteral("Tuesday, March 5, 2024"));
        // 13:02:03 becomes 1:02:03 on the 12-hour clock. Only the beginning is compared, because
        // the space and the day-half mark after it vary with the locale data.
        QVERIFY(LocaleServices::longTime(QTime(13, 2, 3), english).startsWith("1:02:03"));
        const QLocale greek(QStringLiteral("el_GR"));
        // The weekday is enough to show that the names come from the Greek locale.
        QVERIFY(LocaleServices::longDate(QDate(2024, 3, 5), greek).contains("Τρίτη"));
        QVERIFY(LocaleServices::longTime(QTime(13, 2, 3), greek).startsWith("1:02:03"));
        QCOMPARE(LocaleServices::decimalSeparator(greek), QLatin1Char(','));
    }
};

QTEST_GUILESS_MAIN(LocaleServicesTest)
#include "locale_services_test.moc"
