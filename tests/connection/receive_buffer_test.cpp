// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/receive_buffer.h"

#include <QByteArrayList>
#include <QTest>

using namespace std::chrono_literals;
using Clock = ReceiveBuffer::Clock;

namespace {

// The text starts and ends with a NUL, so the length is given: built from the literal alone, the
// array would stop at the first NUL and be empty.
const QByteArray Id = QByteArray("\0Parlavox-2000\0", 15);
// A fixed time that the tests add to, so quiet periods and their exact edges are checked without
// any waiting.
const Clock::time_point T0 = Clock::time_point{} + 1h;

QByteArray control(char kind, const QByteArray& nickname) {
    return Id + kind + nickname + '\0';
}

// Ends at the closing brace with no line end after it. The buffer leaves out line ends that follow
// a document, so with them the messages taken would not equal the ones fed.
QByteArray document(const QByteArray& body) {
    return "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n" + body +
           "\\par\r\n}";
}

// How a count of dropped bytes shows among the messages, in its place between them.
QByteArray dropped(qint64 bytes) {
    return "<dropped " + QByteArray::number(bytes) + ">";
}

// Repeats until neither a message nor a finished count is left. While a count waits to be told,
// takeMessage gives nothing, so the count lands between the cut message and the one that follows
// it. An empty list can still mean that bytes are held or being dropped.
QByteArrayList takeAll(ReceiveBuffer& buffer, Clock::time_point now) {
    QByteArrayList messages;
    for (;;) {
        if (std::optional<QByteArray> message = buffer.takeMessage(now))
            messages << *message;
        else if (std::optional<qint64> bytes = buffer.takeDropped())
            messages << dropped(*bytes);
        else
            return messages;
    }
}

// A conversation as two copies write it: every kind, escapes, nested groups, binary data.
QByteArrayList conversation() {
    return {
        control('S', "Alice"),
        document("Hello \\{not a group\\} and a backslash \\\\ {\\b bold}"),
        control('C', "\xc2\xe1\xf3\xdf\xeb\xe7\xf2"),
        Id + 'M' + document("Alice waves \\'e1\\'e2"),
        document("{\\*\\shppict{\\pict\\bin6 }}{{\\\\}}after"),
        control('N', ""),
        document("{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt y}}\\bin0 x"),
    };
}

} // namespace

// Tests the buffer that cuts a stream of bytes into messages. Bytes go in through feed() with a
// time, and takeMessage(), takeDropped() and takeRemainder() give back messages, counts of dropped
// bytes and what is left when the peer has gone. The tests pass the time themselves, so they need
// neither a socket nor a timer. They cover where messages are cut, that the cuts do not depend on
// how bytes arrive, what a quiet period ends, and the size bounds.
class ReceiveBufferTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data ending first to fill a table, then runs the slot of
    // the same name once for each row.
    void cutsMessagesByTheirFormats_data();
    void cutsMessagesByTheirFormats();
    void possibleStartWaits_data();
    void possibleStartWaits();
    void everySplitGivesTheSameMessages();
    void byteByByteGivesTheSameMessages();
    void lineEndsAfterADocumentBelongToIt_data();
    void lineEndsAfterADocumentBelongToIt();
    void unfinishedMessageIsDueAfterAQuietPeriod_data();
    void unfinishedMessageIsDueAfterAQuietPeriod();
    void documentWaitsForItsEnd_data();
    void documentWaitsForItsEnd();
    void quietPeriodCountsFromTheLastByte();
    void messagesAreCutAtTheirBounds_data();
    void messagesAreCutAtTheirBounds();
    void endlessDocumentStaysWithinItsBound();
    void droppingEndsWithAQuietPeriodOnlyOutsideADocument_data();
    void droppingEndsWithAQuietPeriodOnlyOutsideADocument();
    void droppedBytesAreToldWhenThePeerHasGone();
    void deepNestingNeedsNoRecursion();
    void remainderIsHandedOverWhenThePeerHasGone_data();
    void remainderIsHandedOverWhenThePeerHasGone();
    void clearForgetsEverything();
};

void ReceiveBufferTest::cutsMessagesByTheirFormats_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("messages");

    const QByteArray hello = document("hello");
    const QByteArray greeting = control('S', "Bob");
    QTest::newRow("chat message") << hello << QByteArrayList{hello};
    QTest::newRow("greeting and message in one arrival")
        << greeting + hello << QByteArrayList{greeting, hello};
    QTest::newRow("two messages") << hello + hello << QByteArrayList{hello, hello};
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 \\{ \\} \\\\}{\\rtf1 b}")
        << QByteArrayList{"{\\rtf1 \\{ \\} \\\\}", "{\\rtf1 b}"};
    QTest::newRow("escaped backslash before a brace")
        << QByteArray("{\\rtf1 \\\\}x") << QByteArrayList{"{\\rtf1 \\\\}", "x"};
    // Three of the four braces are the data that \bin3 announces; the fourth closes the document.
    // In the next row no space follows the number, so the data begins at once: two braces of data,
    // then the closing one.
    QTest::newRow("braces inside binary data")
        << QByteArray("{\\rtf1 \\bin3 }}}}{\\rtf1 b}")
        << QByteArrayList{"{\\rtf1 \\bin3 }}}}", "{\\rtf1 b}"};
    QTest::newRow("binary data right after its parameter")
        << QByteArray("{\\rtf1\\bin2}}}") << QByteArrayList{"{\\rtf1\\bin2}}}"};
    QTest::newRow("empty binary data")
        << QByteArray("{\\rtf1\\bin0 }x") << QByteArrayList{"{\\rtf1\\bin0 }", "x"};
    // The whole control word has to be compared. Taken for \bin3, this would claim the brace and
    // the x as data and wait for a third byte.
    QTest::newRow("word that begins like bin")
        << QByteArray("{\\rtf1\\bing3 }x") << QByteArrayList{"{\\rtf1\\bing3 }", "x"};
    QTest::newRow("hex escape of a brace's code")
        << QByteArray("{\\rtf1 \\'7d\\'7b}") << QByteArrayList{"{\\rtf1 \\'7d\\'7b}"};
    QTest::newRow("action message then nickname change")
        << Id + 'M' + hello + control('N', "Al")
        << QByteArrayList{Id + 'M' + hello, control('N', "Al")};
    QTest::newRow("nickname change without a nickname")
        << control('N', "") + hello << QByteArrayList{control('N', ""), hello};
    QTest::newRow("plain text") << QByteArray("hello\r\n") << QByteArrayList{"hello\r\n"};
    QTest::newRow("plain text after a greeting")
        << greeting + "hi there" << QByteArrayList{greeting, "hi there"};
    // An opening brace alone does not make a document. The text up to the real start is one
    // message, including the space before it.
    QTest::newRow("plain text in braces, then a document")
        << QByteArray("{hello} {\\rtf1 x}") << QByteArrayList{"{hello} ", "{\\rtf1 x}"};
    QTest::newRow("plain text, then a greeting")
        << "hi there" + greeting << QByteArrayList{"hi there", greeting};
    QTest::newRow("NULs inside plain text")
        << QByteArray("a\0b\0c", 5) << QByteArrayList{QByteArray("a\0b\0c", 5)};
    QTest::newRow("unknown kind letter") << Id + "xyz" << QByteArrayList{Id + "xyz"};
    // The kind letters are case-sensitive, so the header is foreign text. The document after it is
    // still found and comes as a message of its own.
    QTest::newRow("lower-case action letter")
        << Id + "m" + hello << QByteArrayList{Id + "m", hello};
    QTest::newRow("action without a document") << Id + "Mhello" << QByteArrayList{Id + "Mhello"};
    // The exclamation mark matters: a NUL at the very end could be the start of an identification
    // and would be held back instead of being taken at once.
    QTest::newRow("another program's identification")
        << QByteArray("\0Other\0SBob\0!", 13) << QByteArrayList{QByteArray("\0Other\0SBob\0!", 13)};
}

// What could still become one of the formats waits for more bytes or for the quiet period.
void ReceiveBufferTest::possibleStartWaits_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("now");
    QTest::addColumn<QByteArrayList>("later");

    // The identification has one NUL and then a letter, so of a run of NULs only the last can
    // still be its start. The 999 before it are given out at once and the last one follows after
    // the quiet period.
    QTest::newRow("a run of NULs")
        << QByteArray(1000, '\0') << QByteArrayList{QByteArray(999, '\0')}
        << QByteArrayList{QByteArray(1, '\0')};
    QTest::newRow("plain text ending in half an identification")
        << "hi" + Id.first(4) << QByteArrayList{"hi"} << QByteArrayList{Id.first(4)};
}

void ReceiveBufferTest::possibleStartWaits() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, now);
    QFETCH(QByteArrayList, later);
    ReceiveBuffer buffer(Id);
    buffer.feed(bytes, T0);
    QCOMPARE(takeAll(buffer, T0), now);
    QCOMPARE(takeAll(buffer, T0 + 2s), later);
}

void ReceiveBufferTest::cutsMessagesByTheirFormats() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, messages);
    ReceiveBuffer buffer(Id);
    buffer.feed(bytes, T0);
    // Taken at the time of arrival, so each cut comes from the bytes themselves and none from a
    // quiet period.
    QCOMPARE(takeAll(buffer, T0), messages);
    QVERIFY(buffer.isEmpty());
}

void ReceiveBufferTest::everySplitGivesTheSameMessages() {
    const QByteArrayList expected = conversation();
    const QByteArray stream = expected.join();
    // Both ends are included, so an empty first feed and an empty second one are tested too.
    // Messages are taken between the two feeds, which makes the buffer judge the first part before
    // it sees the rest.
    for (qsizetype split = 0; split <= stream.size(); ++split) {
        ReceiveBuffer buffer(Id);
        buffer.feed(QByteArrayView(stream).first(split), T0);
        QByteArrayList messages = takeAll(buffer, T0);
        buffer.feed(QByteArrayView(stream).sliced(split), T0);
        messages << takeAll(buffer, T0);
        QVERIFY2(messages == expected, qPrintable(QStringLiteral("split at %1").arg(split)));
        QVERIFY(buffer.isEmpty());
    }
}

void ReceiveBufferTest::byteByByteGivesTheSameMessages() {
    const QByteArrayList expected = conversation();
    const QByteArray stream = expected.join();
    ReceiveBuffer buffer(Id);
    QByteArrayList messages;
    // One buffer lives through the whole stream here, so depth, escapes and binary counts have to
    // carry over from each byte to the next.
    for (const char byte : stream) {
        buffer.feed(QByteArrayView(&byte, 1), T0);
        messages << takeAll(buffer, T0);
    }
    QCOMPARE(messages, expected);
}

void ReceiveBufferTest::lineEndsAfterADocumentBelongToIt_data() {
    QTest::addColumn<QByteArrayList>("arrivals");
    QTest::addColumn<QByteArrayList>("messages");

    QTest::newRow("in the same arrival") << QByteArrayList{"{\\rtf1 a}\r\n{\\rtf1 b}\r\n"}
                                         << QByteArrayList{"{\\rtf1 a}", "{\\rtf1 b}"};
    // The buffer has to remember that a document has just ended, even when it is empty: the CR and
    // the LF come in arrivals of their own and still give no message, and the text after them is
    // kept whole.
    QTest::newRow("in a later arrival")
        << QByteArrayList{"{\\rtf1 a}", "\r", "\n", "hi"} << QByteArrayList{"{\\rtf1 a}", "hi"};
    QTest::newRow("before a greeting") << QByteArrayList{"{\\rtf1 a}\r\n" + control('N', "Al")}
                                       << QByteArrayList{"{\\rtf1 a}", control('N', "Al")};
    // After a greeting a line end is ordinary foreign text and becomes a message.
    QTest::newRow("not after a greeting") << QByteArrayList{control('S', "Al") + "\r\n"}
                                          << QByteArrayList{control('S', "Al"), "\r\n"};
    QTest::newRow("not after plain text")
        << QByteArrayList{"hi", "\r\n"} << QByteArrayList{"hi", "\r\n"};
}

void ReceiveBufferTest::lineEndsAfterADocumentBelongToIt() {
    QFETCH(QByteArrayList, arrivals);
    QFETCH(QByteArrayList, messages);
    ReceiveBuffer buffer(Id);
    QByteArrayList taken;
    for (const QByteArray& arrival : arrivals) {
        buffer.feed(arrival, T0);
        taken << takeAll(buffer, T0);
    }
    QCOMPARE(taken, messages);
}

void ReceiveBufferTest::unfinishedMessageIsDueAfterAQuietPeriod_data() {
    QTest::addColumn<QByteArray>("unfinished");

    QTest::newRow("greeting without its NUL") << Id + "SBob";
    QTest::newRow("nickname change without its NUL") << Id + "N";
    QTest::newRow("part of the identification text") << Id.first(5);
    QTest::newRow("identification text alone") << Id;
}

void ReceiveBufferTest::unfinishedMessageIsDueAfterAQuietPeriod() {
    QFETCH(QByteArray, unfinished);
    ReceiveBuffer buffer(Id);
    buffer.feed(unfinished, T0);
    QCOMPARE(buffer.takeMessage(T0), std::nullopt);
    QCOMPARE(buffer.dueAt(), std::optional(T0 + 2s));
    // One millisecond early gives nothing, and exactly two seconds gives the bytes: the moment
    // named by dueAt() is itself late enough. Once the buffer is empty there is no due time, so a
    // timer has nothing to wait for.
    QCOMPARE(buffer.takeMessage(T0 + 1999ms), std::nullopt);
    QCOMPARE(buffer.takeMessage(T0 + 2s), std::optional(unfinished));
    QVERIFY(buffer.isEmpty());
    QCOMPARE(buffer.dueAt(), std::nullopt);
}

// A stall of the network can fall anywhere inside a document: half of one is never shown.
void ReceiveBufferTest::documentWaitsForItsEnd_data() {
    QTest::addColumn<QByteArray>("unfinished");

    QTest::newRow("document without its closing brace") << QByteArray("{\\rtf1 {\\b hi} there");
    // Two of the ten announced bytes are there. They look like closing braces but are data, so the
    // document is still open.
    QTest::newRow("document inside binary data") << QByteArray("{\\rtf1 \\bin10 }}");
    QTest::newRow("first brace of a document") << QByteArray("{");
    QTest::newRow("start of a document") << QByteArray("{\\rt");
    // The letter M makes the difference: the identification alone is given out after a quiet
    // period, but with M a document is expected and the wait has no time limit.
    QTest::newRow("action message header") << Id + "M";
    QTest::newRow("action message's start of a document") << Id + "M{\\rt";
    QTest::newRow("action message without its closing brace") << Id + "M{\\rtf1 waves";
}

void ReceiveBufferTest::documentWaitsForItsEnd() {
    QFETCH(QByteArray, unfinished);
    ReceiveBuffer buffer(Id);
    buffer.feed(unfinished, T0);
    QCOMPARE(buffer.dueAt(), std::nullopt);
    QCOMPARE(buffer.takeMessage(T0 + 1h), std::nullopt);
    QCOMPARE(buffer.size(), unfinished.size());
    // The hour of waiting has changed nothing, and takeRemainder() is what gives the held bytes
    // out.
    QCOMPARE(buffer.takeRemainder(), std::optional(unfinished));
    QVERIFY(buffer.isEmpty());
}

void ReceiveBufferTest::quietPeriodCountsFromTheLastByte() {
    ReceiveBuffer buffer(Id);
    buffer.feed(Id + "SBob", T0);
    buffer.feed("by", T0 + 1500ms);
    // 2.5 seconds after the first bytes but one second after the last: counted from the first, the
    // name would be cut off as overdue. The next call comes exactly two seconds after the last
    // bytes and gives both parts as one message.
    QCOMPARE(buffer.takeMessage(T0 + 2500ms), std::nullopt);
    QCOMPARE(buffer.takeMessage(T0 + 3500ms), std::optional(Id + "SBobby"));
}

void ReceiveBufferTest::messagesAreCutAtTheirBounds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("messages");

    // This is 102 bytes long and lacks its last brace. With the brace added it has 103, of which
    // 64 are handed over and 39 counted as dropped; the line end after it is in neither number.
    const QByteArray longDocument = "{\\rtf1 {\\b " + QByteArray(90, 'a') + "}";
    QTest::newRow("document: the rest of it is dropped")
        << longDocument + "}\r\n{\\rtf1 b}"
        << QByteArrayList{longDocument.first(64), dropped(longDocument.size() + 1 - 64),
                          "{\\rtf1 b}"};
    // 37 bytes with its NUL against a bound of 32, so five are dropped, the NUL among them. That
    // NUL still ends the dropping, and the nickname change right after it is read normally.
    const QByteArray longGreeting = Id + 'S' + QByteArray(20, 'n') + '\0';
    QTest::newRow("greeting with its NUL past the bound")
        << longGreeting + control('N', "Al")
        << QByteArrayList{longGreeting.first(32), dropped(longGreeting.size() - 32),
                          control('N', "Al")};
    // The bound for documents includes the action's header. Of 86 bytes two are the line end, 64
    // are handed over and 20 are dropped.
    const QByteArray longAction = Id + "M{\\rtf1 " + QByteArray(60, 'a') + "}\r\n";
    QTest::newRow("whole action message past the bound")
        << longAction + "plain"
        << QByteArrayList{longAction.first(64), dropped(longAction.size() - 2 - 64), "plain"};
    // Foreign bytes are not dropped at their bound but handed over in pieces, here 16, 16 and 8.
    const QByteArray plain(40, 'p');
    QTest::newRow("foreign bytes in pieces")
        << plain << QByteArrayList{plain.first(16), plain.sliced(16, 16), plain.sliced(32)};
    // Seven bytes of start, 56 of text and the brace make exactly 64: a document of the size of
    // the bound is still whole.
    const QByteArray whole = "{\\rtf1 " + QByteArray(56, 'a') + "}";
    QTest::newRow("document that just fits") << whole << QByteArrayList{whole};
}

void ReceiveBufferTest::messagesAreCutAtTheirBounds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, messages);
    // The limits in order: 64 bytes for a document, 32 for a greeting or nickname change, 16 for a
    // piece of foreign bytes, and the quiet period.
    ReceiveBuffer buffer(Id, {64, 32, 16, 2s});
    buffer.feed(bytes, T0);
    QCOMPARE(takeAll(buffer, T0), messages);
    QVERIFY(buffer.isEmpty());
}

void ReceiveBufferTest::endlessDocumentStaysWithinItsBound() {
    ReceiveBuffer buffer(Id);
    const qsizetype bound = buffer.limits().documentBytes;
    // Each repetition closes the group it opens, and its other brace is escaped, so the depth is
    // the same after every chunk and the document does not end.
    const QByteArray chunk = QByteArray("{\\b w} \\{ x\\par\r\n").repeated(4096);
    buffer.feed("{\\rtf1", T0);
    QByteArrayList messages;
    // Starts at the six bytes of the document's start, so that sent is the full number of bytes
    // fed and the dropped count can be worked out from it.
    qsizetype sent = 6;
    for (; sent < bound + 8 * 1024 * 1024; sent += chunk.size()) {
        buffer.feed(chunk, T0);
        messages << takeAll(buffer, T0);
        QVERIFY(buffer.size() < bound);
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().size(), bound);
    QCOMPARE(buffer.untoldDropped(), sent - bound);
    buffer.feed("}\r\n{\\rtf1 next}", T0);
    // The closing brace is dropped too and adds one to the count. The count is told only now that
    // the document has ended; until then takeAll() returned nothing for it.
    QCOMPARE(takeAll(buffer, T0), (QByteArrayList{dropped(sent + 1 - bound), "{\\rtf1 next}"}));
    QCOMPARE(buffer.untoldDropped(), 0);
}

// The rest of an oversized greeting is dropped until the peer pauses; the rest of a document up
// to its own end, which a pause does not show as source.
void ReceiveBufferTest::droppingEndsWithAQuietPeriodOnlyOutsideADocument_data() {
    QTest::addColumn<QByteArray>("oversized");
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QByteArrayList>("afterAPause");

    const QByteArray next = "{\\rtf1 new}";
    // 116 bytes and three more, less the 32 handed over, make 87 dropped. The pause has ended the
    // greeting, so the new document is read as one.
    QTest::newRow("greeting") << Id + 'S' + QByteArray(100, 'n') << QByteArray("nnn")
                              << QByteArrayList{dropped(116 + 3 - 32), next};
    // Nothing comes after the pause: the new document has balanced braces and is swallowed as part
    // of the old one, which is still open.
    QTest::newRow("document") << "{\\rtf1 " + QByteArray(100, 'a') << QByteArray("aaa")
                              << QByteArrayList{};
}

void ReceiveBufferTest::droppingEndsWithAQuietPeriodOnlyOutsideADocument() {
    QFETCH(QByteArray, oversized);
    QFETCH(QByteArray, rest);
    QFETCH(QByteArrayList, afterAPause);
    ReceiveBuffer buffer(Id, {64, 32, 16, 2s});
    buffer.feed(oversized, T0);
    QCOMPARE(takeAll(buffer, T0).size(), 1);
    QCOMPARE(buffer.dueAt(), std::nullopt);
    buffer.feed(rest, T0 + 1s);
    QVERIFY(takeAll(buffer, T0 + 1s).isEmpty());
    // Three seconds after the last byte, more than the quiet period of two.
    buffer.feed("{\\rtf1 new}", T0 + 4s);
    QCOMPARE(takeAll(buffer, T0 + 4s), afterAPause);
    // Closes the dropped document in one row, while in the other it is plain text and a message of
    // its own. The lists therefore differ, and just the last element is compared.
    buffer.feed("}", T0 + 4s);
    buffer.feed("{\\rtf1 after}", T0 + 4s);
    QCOMPARE(takeAll(buffer, T0 + 4s).last(), QByteArray("{\\rtf1 after}"));
}

// The rest of a document that never ends is dropped as it comes; once the peer has gone, what it
// lost is told, after the part that was handed over and only once.
void ReceiveBufferTest::droppedBytesAreToldWhenThePeerHasGone() {
    ReceiveBuffer buffer(Id, {64, 32, 16, 2s});
    const QByteArray endless = "{\\rtf1 " + QByteArray(100, 'a');
    buffer.feed(endless, T0);
    QCOMPARE(takeAll(buffer, T0), QByteArrayList{endless.first(64)});
    buffer.feed(QByteArray(50, 'b'), T0);
    QVERIFY(takeAll(buffer, T0).isEmpty());
    QCOMPARE(buffer.untoldDropped(), endless.size() + 50 - 64);
    // Nothing is held, so there is no remainder, but this call also ends the dropping. Before it
    // takeDropped() had no count to give; after it the 93 bytes are told: 107 and 50 less the 64
    // handed over.
    QCOMPARE(buffer.takeRemainder(), std::nullopt);
    QCOMPARE(buffer.takeDropped(), std::optional<qint64>(endless.size() + 50 - 64));
    QCOMPARE(buffer.takeDropped(), std::nullopt);
    QCOMPARE(buffer.takeRemainder(), std::nullopt);
    QCOMPARE(buffer.untoldDropped(), 0);
}

void ReceiveBufferTest::deepNestingNeedsNoRecursion() {
    // The start opens one group and the run 100,000 more, so the last of the 100,001 closing
    // braces ends the document. The x after it shows that the cut comes exactly there.
    const QByteArray deep = "{\\rtf1" + QByteArray(100'000, '{') + QByteArray(100'001, '}');
    ReceiveBuffer buffer(Id);
    buffer.feed(deep + "x", T0);
    QCOMPARE(buffer.takeMessage(T0), std::optional(deep));
}

// What the peer finished is handed over whole, an unfinished document or foreign bytes as they
// came; an unfinished greeting or nickname change has no nickname and goes with the connection.
void ReceiveBufferTest::remainderIsHandedOverWhenThePeerHasGone_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("messages");

    const QByteArray greeting = control('S', "Bob");
    QTest::newRow("unfinished document")
        << greeting + "{\\rtf1 never closed" << QByteArrayList{greeting, "{\\rtf1 never closed"};
    QTest::newRow("unfinished nickname change")
        << greeting + Id + "NBo" << QByteArrayList{greeting};
    QTest::newRow("unfinished greeting") << Id + "C" << QByteArrayList{};
    QTest::newRow("part of the identification text") << Id.first(3) << QByteArrayList{Id.first(3)};
    QTest::newRow("foreign bytes") << QByteArray("abc") << QByteArrayList{"abc"};
}

void ReceiveBufferTest::remainderIsHandedOverWhenThePeerHasGone() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, messages);
    ReceiveBuffer buffer(Id);
    buffer.feed(bytes, T0);
    QByteArrayList taken;
    // takeMessage() is not called first: takeRemainder() gives the finished messages in their
    // order and then the unfinished rest.
    while (std::optional<QByteArray> message = buffer.takeRemainder())
        taken << *message;
    QCOMPARE(taken, messages);
    // An unfinished greeting or nickname change that goes with the connection is not reported as
    // dropped bytes either.
    QCOMPARE(buffer.takeDropped(), std::nullopt);
    QVERIFY(buffer.isEmpty());
}

void ReceiveBufferTest::clearForgetsEverything() {
    ReceiveBuffer buffer(Id);
    // Leaves two groups open. If clear() emptied the bytes but kept the depth, the next document
    // would be taken for a part of this one and would not come out.
    buffer.feed("{\\rtf1 {\\b unfinished", T0);
    QCOMPARE(buffer.takeMessage(T0), std::nullopt);
    buffer.clear();
    QVERIFY(buffer.isEmpty());
    buffer.feed("{\\rtf1 new}", T0);
    QCOMPARE(buffer.takeMessage(T0), std::optional<QByteArray>("{\\rtf1 new}"));
}

// The buffer needs neither windows nor an event loop, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(ReceiveBufferTest)
#include "receive_buffer_test.moc"
