// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/code_page.h"

#include <QSet>
#include <QTest>

#include <thread>
#include <vector>

// Checks the conversion between single bytes and UTF-16 characters in both directions, for whole
// strings and for one character at a time. Pages come from CodePage::windows() by number, or from
// CodePage::greek() for 1253, and are shared objects that the tests never delete. Bytes without a
// character of their own must still survive a round trip, while characters a page lacks turn into
// question marks. The tests do not depend on each other's order.
class CodePageTest : public QObject {
    Q_OBJECT

private slots:
    void greekDecodes();
    void greekEncodes();
    void undefinedBytes();
    void charactersOutsideThePage();
    void knownPages_data();
    void knownPages();
    void unknownAndMultiBytePages_data();
    void unknownAndMultiBytePages();
    void everyByteRoundTrips();
    void builtOnceAcrossThreads();
};

void CodePageTest::greekDecodes() {
    const CodePage& greek = CodePage::greek();
    QCOMPARE(greek.number(), 1253);
    // A hex escape takes in every hex digit that follows, so the space after \x80 also keeps "abc"
    // out of it.
    QCOMPARE(greek.decode("\xe1\xe2\xe3 \xc1\xf4\xd4\xfe\xbf\x80 abc"), u"αβγ ΑτΤώΏ€ abc"_qs);
    QCOMPARE(greek.toChar(0xa2), QChar(u'Ά'));
}

void CodePageTest::greekEncodes() {
    const CodePage& greek = CodePage::greek();
    QCOMPARE(greek.encode(u"Καλημέρα, world! €"_qs), QByteArray("\xca\xe1\xeb\xe7\xec\xdd\xf1\xe1, "
                                                                "world! \x80"));
    QCOMPARE(greek.toByte(u'τ'), std::optional<unsigned char>(0xf4));
    QCOMPARE(greek.toByte(u'A'), std::optional<unsigned char>('A'));
    // The null character has a byte like any other and is not taken for a missing one.
    QCOMPARE(greek.toByte(QChar(0)), std::optional<unsigned char>(0));
}

void CodePageTest::undefinedBytes() {
    const CodePage& greek = CodePage::greek();
    // Page 1253 assigns no character to these bytes. Each decodes to the code point of the same
    // value, so 0xaa becomes U+00AA, and defines() is the way to tell them from real characters.
    for (const unsigned char byte : {0xaa, 0xd2, 0xff, 0x81}) {
        QVERIFY(!greek.defines(byte));
        QCOMPARE(greek.toChar(byte), QChar(char16_t(byte)));
    }
    QVERIFY(greek.defines(0xf4));
    QVERIFY(greek.defines(0x00));

    // Any bytes survive, whatever the page thinks of them.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte.append(char(byte));
    for (const int number : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 437}) {
        const CodePage* page = CodePage::windows(number);
        QVERIFY(page);
        const QString text = page->decode(everyByte);
        // 256 different characters mean that no two bytes share one. A shared character could be
        // encoded back to only one of its bytes.
        QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
        QCOMPARE(page->encode(text), everyByte);
    }
}

void CodePageTest::charactersOutsideThePage() {
    const CodePage& greek = CodePage::greek();
    // One question mark each for é, the emoji and ă: the emoji's two UTF-16 units count as one
    // character. The third mark is written as \x3f, and the euro sign follows as 0x80.
    QCOMPARE(greek.encode(u"café😀ă€"_qs), QByteArray("caf??\x3f\x80"));
    // Half of a surrogate pair gives one question mark and does not swallow the x after it.
    QCOMPARE(greek.encode(QString(QChar(u'\xD83D')) + u"x"_qs), QByteArray("?x"));
    // For a single character the lack is reported as no value, so a caller can tell it from a real
    // question mark.
    QCOMPARE(greek.toByte(u'é'), std::nullopt);
    QCOMPARE(CodePage::windows(1252)->encode(u"αé"_qs), QByteArray("?\xe9"));
}

// Some bytes are used for two pages, such as 0xe0 for Hebrew and Baltic, so a mix-up of tables
// would show.
void CodePageTest::knownPages_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("character");

    QTest::newRow("Central European") << 1250 << 0xe8 << u"č"_qs;
    QTest::newRow("Cyrillic") << 1251 << 0xe1 << u"б"_qs;
    QTest::newRow("Western") << 1252 << 0x80 << u"€"_qs;
    QTest::newRow("Greek") << 1253 << 0xf4 << u"τ"_qs;
    QTest::newRow("Turkish") << 1254 << 0xf0 << u"ğ"_qs;
    QTest::newRow("Hebrew") << 1255 << 0xe0 << u"א"_qs;
    QTest::newRow("Arabic") << 1256 << 0xc7 << u"ا"_qs;
    QTest::newRow("Baltic") << 1257 << 0xe0 << u"ą"_qs;
    QTest::newRow("Vietnamese") << 1258 << 0xe2 << u"â"_qs;
    QTest::newRow("Thai") << 874 << 0xa1 << u"ก"_qs;
    QTest::newRow("OEM United States") << 437 << 0x82 << u"é"_qs;
    QTest::newRow("Macintosh") << 10000 << 0x8e << u"é"_qs;
}

void CodePageTest::knownPages() {
    QFETCH(int, number);
    QFETCH(int, byte);
    QFETCH(QString, character);

    const CodePage* page = CodePage::windows(number);
    QVERIFY(page);
    QCOMPARE(page->number(), number);
    QCOMPARE(page->toChar(static_cast<unsigned char>(byte)), character[0]);
    QCOMPARE(page->toByte(character[0]), std::optional<unsigned char>(byte));
    QCOMPARE(page->toChar('A'), QChar(u'A'));
}

void CodePageTest::unknownAndMultiBytePages_data() {
    QTest::addColumn<int>("number");

    QTest::newRow("Japanese") << 932;
    QTest::newRow("Simplified Chinese") << 936;
    QTest::newRow("Korean") << 949;
    QTest::newRow("Traditional Chinese") << 950;
    QTest::newRow("UTF-8") << 65001;
    QTest::newRow("zero") << 0;
    // The sign must not be dropped, which would turn this into the Greek page.
    QTest::newRow("negative") << -1253;
}

// A page that cannot be had gives a null pointer and no substitute, so callers must check before
// using it.
void CodePageTest::unknownAndMultiBytePages() {
    QFETCH(int, number);

    QCOMPARE(CodePage::windows(number), nullptr);
}

// Uses the calls for single characters, where undefinedBytes() converts whole strings.
void CodePageTest::everyByteRoundTrips() {
    for (const int number : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258}) {
        const CodePage* page = CodePage::windows(number);
        QVERIFY(page);
        for (int byte = 0; byte < 256; ++byte) {
            const QChar c = page->toChar(static_cast<unsigned char>(byte));
            // The message names the page and byte, which the failing line alone would not tell
            // inside two loops.
            QVERIFY2(page->toByte(c) == std::optional<unsigned char>(byte),
                     qPrintable(QStringLiteral("page %1 byte %2").arg(number).arg(byte)));
        }
    }
}

// Eight threads ask for the same page and must all get the same object. Each writes only its own
// element of a vector that is already full size, so the results need no lock.
void CodePageTest::builtOnceAcrossThreads() {
    std::vector<const CodePage*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = CodePage::windows(1257); });
    // All threads must have finished before their results are read.
    for (std::thread& thread : threads)
        thread.join();
    for (const CodePage* page : seen) {
        QVERIFY(page);
        QCOMPARE(page, seen.front());
    }
    // Both ways to the Greek page lead to one object, so pages can be compared by address.
    QCOMPARE(CodePage::windows(1253), &CodePage::greek());
}

// Nothing here needs a display, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(CodePageTest)
#include "code_page_test.moc"
