#include "core/settings.h"

#include "platform/failure.h"
#include "test_copy.h"

#include <QTest>

namespace {

// The failure's number, or 0 when the conversion succeeds.
template <class Conversion> int failureOf(Conversion&& convert) {
    try {
        convert();
    } catch (const Failure& failure) {
        return failure.number();
    }
    return 0;
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void booleans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("failure");
        QTest::newRow("True") << QStringLiteral("True") << true << 0;
        QTest::newRow("false in lower case") << QStringLiteral("false") << false << 0;
        QTest::newRow("TRUE in capitals") << QStringLiteral("TRUE") << true << 0;
        QTest::newRow("zero") << QStringLiteral("0") << false << 0;
        QTest::newRow("one") << QStringLiteral("1") << true << 0;
        QTest::newRow("minus one") << QStringLiteral("-1") << true << 0;
        QTest::newRow("a fraction") << QStringLiteral("0.5") << true << 0;
        QTest::newRow("a word") << QStringLiteral("maybe") << false
                                << int(ErrorNumber::TypeMismatch);
        QTest::newRow("empty") << QString() << false << int(ErrorNumber::TypeMismatch);
        QTest::newRow("Yes is no Boolean")
            << QStringLiteral("Yes") << false << int(ErrorNumber::TypeMismatch);
    }

    void booleans() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QFETCH(int, failure);
        bool value = !expected;
        QCOMPARE(failureOf([&] { value = Settings::toBoolean(text); }), failure);
        if (!failure)
            QCOMPARE(value, expected);
    }

    void booleansAreWrittenAsWords() {
        QCOMPARE(Settings::fromBoolean(true), QStringLiteral("True"));
        QCOMPARE(Settings::fromBoolean(false), QStringLiteral("False"));
    }

    void colours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("expected");
        QTest::addColumn<int>("failure");
        QTest::newRow("red") << QStringLiteral("255") << 0x0000FFu << 0;
        QTest::newRow("system window background")
            << QStringLiteral("-2147483643") << 0x80000005u << 0;
        QTest::newRow("largest") << QStringLiteral("2147483647") << 0x7FFFFFFFu << 0;
        QTest::newRow("smallest") << QStringLiteral("-2147483648") << 0x80000000u << 0;
        QTest::newRow("a fraction rounds half to even") << QStringLiteral("2.5") << 2u << 0;
        QTest::newRow("unsigned form overflows")
            << QStringLiteral("4294967295") << 0u << int(ErrorNumber::Overflow);
        QTest::newRow("below the range")
            << QStringLiteral("-2147483649") << 0u << int(ErrorNumber::Overflow);
        QTest::newRow("a name") << QStringLiteral("blue") << 0u << int(ErrorNumber::TypeMismatch);
        QTest::newRow("hexadecimal")
            << QStringLiteral("0xFF") << 0u << int(ErrorNumber::TypeMismatch);
    }

    void colours() {
        QFETCH(QString, text);
        QFETCH(uint, expected);
        QFETCH(int, failure);
        OleColor value = 0;
        QCOMPARE(failureOf([&] { value = Settings::toColor(text); }), failure);
        if (!failure)
            QCOMPARE(value, OleColor(expected));
    }

    void coloursAreWrittenSigned() {
        QCOMPARE(Settings::fromColor(0x80000005u), QStringLiteral("-2147483643"));
        QCOMPARE(Settings::fromColor(0x00C0FFFFu), QStringLiteral("12648447"));
        QCOMPARE(Settings::toColor(Settings::fromColor(0x8000000Fu)), 0x8000000Fu);
    }

    void sizesReadBackAsWritten_data() {
        QTest::addColumn<double>("points");
        QTest::newRow("design size") << 7.8;
        QTest::newRow("whole") << 12.0;
        QTest::newRow("fine") << 10.25;
    }

    void sizesReadBackAsWritten() {
        QFETCH(double, points);
        QCOMPARE(Settings::toSize(Settings::fromSize(points)), points);
    }

    void anUnreadableSizeFails() {
        QCOMPARE(failureOf([] { Settings::toSize(QStringLiteral("big")); }),
                 int(ErrorNumber::TypeMismatch));
        QCOMPARE(failureOf([] { Settings::toSize(QStringLiteral("nan")); }),
                 int(ErrorNumber::TypeMismatch));
    }

    void keysAreReadToTheirCapacityAndWrittenAtOnce() {
        TestCopy copy;
        Parlavox& p = copy.p();
        p.SettingsFilePath = copy.settingsPath();
        const QString general = QStringLiteral("General");
        const QString key = QStringLiteral("Nickname");
        QCOMPARE(Settings::read(p, general, key, QStringLiteral("none"), 32),
                 QStringLiteral("none"));
        Settings::write(p, general, key, QString(40, QLatin1Char('n')));
        QCOMPARE(copy.setting(general, key), QString(40, QLatin1Char('n')));
        QCOMPARE(Settings::read(p, general, key, QString(), 32), QString(32, QLatin1Char('n')));
    }

    void nullMeansMissing_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("NULL") << QStringLiteral("NULL") << false;
        QTest::newRow("beginning with NULL") << QStringLiteral("NULLABLE") << false;
        QTest::newRow("null in lower case") << QStringLiteral("null") << true;
        QTest::newRow("a value") << QStringLiteral("True") << true;
    }

    void nullMeansMissing() {
        QFETCH(QString, stored);
        QFETCH(bool, present);
        TestCopy copy;
        Parlavox& p = copy.p();
        p.SettingsFilePath = copy.settingsPath();
        const QString general = QStringLiteral("General");
        const QString key = QStringLiteral("DateStamp");
        if (!stored.isNull())
            Settings::write(p, general, key, stored);
        const std::optional<QString> read = Settings::readPresent(p, general, key, 19);
        QCOMPARE(read.has_value(), present);
        if (present)
            QCOMPARE(*read, stored);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
