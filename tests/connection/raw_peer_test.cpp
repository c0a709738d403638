// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/arrival_pump.h"
#include "connection/wire_protocol.h"
#include "two_copies.h"

#include <QDir>

using namespace TwoCopies;

namespace {

using Clock = ArrivalPump::Clock;

// The text goes in as it is, so a test that wants a literal brace writes the escaped form itself.
// The part before the text is 65 bytes long, and the split offsets in writesSplitsAndPauses_data
// depend on that: changing the header here moves every one of those cuts. The line end after the
// closing brace is sent and counted as received, but gives no dialogue line of its own.
QByteArray rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n\\pard " + text +
           "\\par\r\n}\r\n";
}

// Builds the messages that carry a nickname: 'C' and 'S' greet, 'N' changes the name. The NUL is
// what ends the nickname, so a reader that has "Bo" without it cannot know whether more letters
// follow.
QByteArray greeting(char kind, const QByteArray& nickname) {
    return Identification + kind + nickname + '\0';
}

// A peer's writes, each taken by the program before the next; after each but the last the peer
// pauses past the quiet period, on a clock of the test's own.
class PausingPeer {
public:
    // Replaces the pump's source of bytes and of time, so it has to be built before the test
    // writes anything: bytes read earlier would be missing from the count that write() waits for.
    PausingPeer(TestCopy& copy, QTcpSocket& peer)
        : pump_(copy.p().arrivalPump())
        , peer_(peer) {
        SocketControl& socket = *copy.f().sckControl;
        // The first function still reads the real socket and counts what it got on the way. The
        // second hands out the test's time, so a quiet period passes without the test waiting for
        // it.
        pump_.setSource({[this, &socket] {
                             const QByteArray bytes = socket.GetBytes();
                             taken_ += bytes.size();
                             return bytes;
                         },
                         [this] { return now_; }});
    }

    void write(const QByteArrayList& pieces) {
        qsizetype written = 0;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The pause comes before each piece except the first. A test that needs a pause after
            // its last bytes therefore adds an empty piece: {message, QByteArray()} writes the
            // message, pauses, then writes nothing.
            if (i > 0)
                pause();
            peer_.write(pieces.at(i));
            written += pieces.at(i).size();
            // Waiting here keeps two pieces from merging into one read. On a timeout the macro
            // leaves this method but not the test that called it, which is why
            // writesSplitsAndPauses asks currentTestFailed() afterwards.
            QTRY_COMPARE(taken_, written);
        }
    }

private:
    // The program looks at what it holds as its quiet timer would, once the period has passed.
    void pause() {
        now_ += pump_.buffer().limits().quietPeriod + std::chrono::seconds(1);
        // Everything written so far has already been taken, so this call finds no new bytes and
        // the pump judges what it holds by the later time alone.
        pump_.dataArrived();
    }

    ArrivalPump& pump_;
    QTcpSocket& peer_;
    // Starts at the real time and then moves only in pause(), so between two pauses all arrivals
    // carry the same time.
    Clock::time_point now_ = Clock::now();
    qsizetype taken_ = 0;
};

} // namespace

// Peers that are not copies of this program, or that write in their own rhythm.
class RawPeerTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test, and around each row of a data-driven one, so
    // every case starts with a new program and a newly accepted connection.
    void init();
    void cleanup();

    void peerThatNeverGreetsStillChats();
    void plainTextIsShownAsItArrives();
    void greetingAndMessageInOneWriteAreBothHandled();
    void messageWrittenInTwoPartsArrivesAsOne();
    void writesSplitsAndPauses_data();
    void writesSplitsAndPauses();
    void unfinishedDocumentIsShownWhenThePeerHasGone();
    void everyByteIsCounted();
    void nicknameThatLooksLikeMarkupStaysText();
    void greetingWhileConnectedStartsTheChatAnew();
    void controlMessageWithoutItsNulIsReported_data();
    void controlMessageWithoutItsNulIsReported();
    void peerThatLeavesInsideANicknameChangeHasClosed();
    void receivedCounterCannotPassTheLargestNumber();
    void sentCounterCountsTheBytesOnTheWire();

private:
    std::unique_ptr<TestCopy> alice;
    // One socket serves all tests; the abort in cleanup() makes it ready for the next connection.
    QTcpSocket peer;
    QByteArray received;
};

void RawPeerTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice"), true));
    start(*alice);
    received.clear();
    acceptRawPeer(*alice, peer, received);
}

void RawPeerTest::cleanup() {
    peer.abort();
    // An answer queued for a prompt that did not appear fails the test here, even if the test
    // itself did not look.
    QVERIFY(alice->prompter.allAnswered());
    alice.reset();
}

void RawPeerTest::peerThatNeverGreetsStillChats() {
    // With no greeting there is no nickname, so the line shows empty angle brackets. The chat
    // works both ways, yet the program still counts as waiting: the light stays yellow, no start
    // time is shown and no log file is made.
    peer.write(rtf("hello"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<>hello"));
    alice->enterLine(QStringLiteral("who are you?"));
    QTRY_VERIFY(peer.bytesAvailable() > 0 || peer.waitForReadyRead(0));
    const QByteArray reply = peer.readAll();
    QVERIFY(reply.startsWith("{\\rtf1"));
    QVERIFY(reply.contains("who are you?"));
    QVERIFY(alice->p().IsWaiting);
    QCOMPARE(light(*alice), OleColors::Yellow);
    QVERIFY(alice->f().lblChatStartDateTime->text().isEmpty());
    QVERIFY(QDir(alice->folder() + QStringLiteral("/logs")).isEmpty());
}

void RawPeerTest::plainTextIsShownAsItArrives() {
    peer.write("hello there\r\n");
    QTRY_VERIFY(dialogueLines(*alice).contains(QStringLiteral("<>hello there")));
    // No message kind has the letter X, so the identification gives these bytes no special meaning
    // and they are shown like other text.
    peer.write(Identification + "Xnot ours");
    QTRY_VERIFY(alice->f().rtbData->Text().contains(QStringLiteral("Xnot ours")));
}

void RawPeerTest::greetingAndMessageInOneWriteAreBothHandled() {
    peer.write(Identification + "CBob" + '\0' + rtf("first words"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>first words"));
    QVERIFY(alice->p().IsConnected);
    QCOMPARE(alice->f().lblRemoteNickname->text(), QStringLiteral("Bob"));
    QCOMPARE(dialogueLines(*alice).size(), 1);
    // One entry for the connection and one for the message: the greeting has to be handled first,
    // or the message would have neither a name nor a log to go to.
    QCOMPARE(logLines(*alice, QStringLiteral("Bob")).size(), 2);
}

void RawPeerTest::messageWrittenInTwoPartsArrivesAsOne() {
    const QByteArray message = rtf("{\\b one} message \\{in braces\\}");
    // The cut falls after the bold group has closed. That brace ends only the inner group, so the
    // document is still open and has to wait for the second part.
    const qsizetype half = message.indexOf("message");
    peer.write(message.first(half));
    // Bytes are counted when they arrive, not when their message is complete: the counter already
    // stands at half while the buffer still holds the same bytes.
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, QString::number(half));
    QCOMPARE(alice->p().arrivalPump().buffer().size(), half);
    QVERIFY(dialogueLines(*alice).isEmpty());
    peer.write(message.sliced(half));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<>one message {in braces}"));
    QCOMPARE(dialogueLines(*alice).size(), 1);
}

// What the dialogue shows and what the chat's received counter holds, whatever the network makes
// of the writes: a pause falls inside a message, a message shares a read with a greeting.
void RawPeerTest::writesSplitsAndPauses_data() {
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<qsizetype>("counted");

    const QByteArray hello = rtf("hello {\\b bold} world");
    const QByteArray waves = Identification + 'M' + rtf("Bob waves");
    const QByteArray bob = greeting('C', "Bob");
    const QString shown = QStringLiteral("<>hello bold world");
    // Byte 60 is the backslash of \pard, so the first piece ends between a backslash and its word.
    // Read apart, the second piece would begin with "pard" as plain text.
    QTest::newRow("pause inside a word")
        << QByteArrayList{hello.first(60), hello.sliced(60)} << QStringList{shown} << hello.size();
    QTest::newRow("pause after the first brace")
        << QByteArrayList{hello.first(1), hello.sliced(1)} << QStringList{shown} << hello.size();
    QTest::newRow("pause inside the first word")
        << QByteArrayList{hello.first(4), hello.sliced(4)} << QStringList{shown} << hello.size();
    // The text starts at byte 65, so the pieces end after "hello", after " {\b" and at the end of
    // the message. The second pause falls inside the open group, before the space that ends the
    // control word.
    QTest::newRow("pauses inside a group")
        << QByteArrayList{hello.first(70), hello.sliced(70, 4), hello.sliced(74)}
        << QStringList{shown} << hello.size();
    // The header is the identification and the letter M, 16 bytes. Cut at 40, the next row ends 24
    // bytes into the document, on the backslash of \deff0.
    QTest::newRow("pause after an action's header")
        << QByteArrayList{waves.first(16), waves.sliced(16)}
        << QStringList{QStringLiteral(" Bob waves")} << waves.size();
    QTest::newRow("pause inside an action")
        << QByteArrayList{waves.first(40), waves.sliced(40)}
        << QStringList{QStringLiteral(" Bob waves")} << waves.size();
    // A greeting sets the received counter back to zero, so the expected count holds what follows
    // the greeting and not the greeting itself, even though both came in one read.
    QTest::newRow("pause inside a message after a greeting")
        << QByteArrayList{bob + hello.first(50), hello.sliced(50)}
        << QStringList{QStringLiteral("<Bob>hello bold world")} << hello.size();
    QTest::newRow("greeting and message in one read")
        << QByteArrayList{bob + hello} << QStringList{QStringLiteral("<Bob>hello bold world")}
        << hello.size();
    QTest::newRow("answer greeting and two messages in one read")
        << QByteArrayList{greeting('S', "Bob") + hello + waves}
        << QStringList{QStringLiteral("<Bob>hello bold world"), QStringLiteral(" Bob waves")}
        << hello.size() + waves.size();
    // The first message is shown without a name and its bytes are counted, but the greeting after
    // it starts the count again, so one message size remains instead of two.
    QTest::newRow("message, greeting and message in one read")
        << QByteArrayList{hello + bob + hello}
        << QStringList{shown, QStringLiteral("<Bob>hello bold world")} << hello.size();
    QTest::newRow("greeting and the start of a message in one read")
        << QByteArrayList{bob + hello.first(30), hello.sliced(30)}
        << QStringList{QStringLiteral("<Bob>hello bold world")} << hello.size();
    // A nickname change does not reset the counter. Both messages count, and so do the 20 bytes of
    // the change: 15 of identification, the letter, three of name and the NUL.
    QTest::newRow("nickname change and message in one read")
        << QByteArrayList{hello, greeting('N', "Zoe") + hello}
        << QStringList{shown, QStringLiteral("<Zoe>hello bold world")}
        << 2 * hello.size() + greeting('N', "Zoe").size();
}

void RawPeerTest::writesSplitsAndPauses() {
    QFETCH(QByteArrayList, pieces);
    QFETCH(QStringList, lines);
    QFETCH(qsizetype, counted);
    PausingPeer pausing(*alice, peer);
    pausing.write(pieces);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(dialogueLines(*alice), lines);
    QCOMPARE(alice->f().lblBytesReceived->Tag, QString::number(counted));
    QCOMPARE(alice->f().lblBytesReceived->text(), QString::number(counted));
}

void RawPeerTest::unfinishedDocumentIsShownWhenThePeerHasGone() {
    PausingPeer pausing(*alice, peer);
    // The empty second piece brings the pause. An open document must not be shown because of it;
    // the text appears only after the peer has disconnected.
    pausing.write({"{\\rtf1 never {\\b closed}", QByteArray()});
    QVERIFY(dialogueLines(*alice).isEmpty());
    peer.disconnectFromHost();
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<>never closed"));
    QTRY_VERIFY(!alice->p().IsWaiting);
    QVERIFY(alice->p().arrivalPump().buffer().isEmpty());
}

void RawPeerTest::everyByteIsCounted() {
    const QByteArray stream =
        rtf("a") + Identification + "NZoe" + '\0' + "plain" + Identification + "M" + rtf("waves");
    // Flushing after each byte keeps the socket from collecting the stream into one write. The
    // word "plain" may then be shown in several parts, so it is not compared. The stream holds a
    // nickname change but no greeting, so nothing resets the counter and it must reach the full
    // size.
    for (const char byte : stream) {
        peer.write(&byte, 1);
        peer.flush();
    }
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, QString::number(stream.size()));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral(" waves"));
    QCOMPARE(alice->p().RemoteNickname, QStringLiteral("Zoe"));
    QVERIFY(dialogueLines(*alice).contains(QStringLiteral("<>a")));
}

void RawPeerTest::nicknameThatLooksLikeMarkupStaysText() {
    const QString markup = QStringLiteral("<img src=\"/etc/hostname\"><b>Eve</b>");
    peer.write(Identification + 'C' + markup.toLatin1() + '\0');
    QTRY_COMPARE(alice->f().lblRemoteNickname->text(), markup);
    QCOMPARE(alice->f().lblRemoteNickname->textFormat(), Qt::PlainText);
    // In the file name each of < > " and / becomes an underscore, while the space and the equals
    // sign stay. The quote and slash before "etc" thus give two underscores, and the nickname
    // cannot point into another folder.
    QCOMPARE(alice->p().LogFileName, QStringLiteral("_img src=__etc_hostname___b_Eve__b_"));
}

void RawPeerTest::greetingWhileConnectedStartsTheChatAnew() {
    peer.write(Identification + "CBob" + '\0');
    QTRY_VERIFY(alice->p().IsConnected);
    peer.write(rtf("hi"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>hi"));
    // A value that differs from zero, so that the check for "0" below proves a reset and not a
    // counter that had not started.
    alice->f().lblChatDuration->Tag = QStringLiteral("42");
    const QByteArray again = Identification + "SBobby" + '\0';
    received.clear();
    peer.write(again);
    QTRY_COMPARE(alice->p().RemoteNickname, QStringLiteral("Bobby"));
    QVERIFY(alice->p().IsConnected);
    QCOMPARE(alice->p().LogFileName, QStringLiteral("Bobby"));
    QCOMPARE(alice->f().lblChatDuration->Tag, QStringLiteral("0"));
    QCOMPARE(alice->f().lblBytesReceived->Tag, QStringLiteral("0"));
    QCOMPARE(alice->f().lblBytesSent->Tag, QStringLiteral("0"));
    // An answer greeting is always answered, whatever the state.
    const QByteArray reply = Identification + 'C' + alice->p().LocalNickname.toLatin1() + '\0';
    // The macro evaluates its expression repeatedly, so the bytes are appended to received: an
    // answer that arrives in parts still adds up, and a further evaluation adds nothing.
    QTRY_COMPARE((received += peer.readAll()), reply);
    QCOMPARE(alice->f().lblBytesSent->text(), QString::number(reply.size()));
    QCOMPARE(logLines(*alice, QStringLiteral("Bobby")).size(), 1);
    QVERIFY(logLines(*alice, QStringLiteral("Bobby"))
                .front()
                .endsWith(QStringLiteral("Active connection.")));
    QCOMPARE(alice->prompter.beeps, 2);
}

void RawPeerTest::controlMessageWithoutItsNulIsReported_data() {
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<bool>("connected");
    // The second column tells whether the status still reads as an active connection after the
    // failure. A greeting sets it before its nickname turns out to be unfinished; a nickname
    // change does not touch it.
    QTest::newRow("caller greeting") << Identification + "CBob" << true;
    QTest::newRow("nickname change") << Identification + "NBob" << false;
    QTest::newRow("nickname change, nothing after the letter") << Identification + "N" << false;
}

// The peer pauses past the quiet period: what the earlier steps did stays done; the failure
// then ends the connection.
void RawPeerTest::controlMessageWithoutItsNulIsReported() {
    QFETCH(QByteArray, message);
    QFETCH(bool, connected);
    alice->p().RemoteNickname = QStringLiteral("before");
    // Queued before the bytes are sent, because the prompt appears while the write below is being
    // handled.
    alice->prompter.answer(Prompt::Answer::No);
    PausingPeer pausing(*alice, peer);
    pausing.write({message, QByteArray()});
    QTRY_VERIFY(alice->prompter.allAnswered());
    QVERIFY(alice->prompter.last().title.endsWith(QStringLiteral(", 209.")));
    // Sent by the peer while the person may be typing: no key already on its way answers it.
    QCOMPARE(alice->prompter.last().guard, Prompt::Guard::TypeAhead);
    QCOMPARE(alice->p().RemoteNickname, QStringLiteral("before"));
    QCOMPARE(alice->f().lblStatus->text().endsWith(QStringLiteral("Active connection.")),
             connected);
    QVERIFY(!alice->p().IsConnected && !alice->p().IsWaiting);
    QCOMPARE(light(*alice), OleColors::Red);
}

// Leaving is the peer's way to end a chat, also in the middle of a message.
void RawPeerTest::peerThatLeavesInsideANicknameChangeHasClosed() {
    peer.write(greeting('C', "Bob"));
    QTRY_VERIFY(alice->p().IsConnected);
    peer.write(Identification + "NBo");
    // The disconnect must come while the unfinished change is held. No quiet period passes here,
    // so unlike in the test above there is no failure prompt: the part is dropped and the name
    // stays Bob.
    QTRY_VERIFY(alice->p().arrivalPump().buffer().size() > 0);
    peer.disconnectFromHost();
    QTRY_VERIFY(!alice->p().IsConnected);
    QCOMPARE(alice->prompter.titles(), QStringList{QStringLiteral("Incoming call")});
    QCOMPARE(alice->p().RemoteNickname, QStringLiteral("Bob"));
    QVERIFY(status(*alice).endsWith(QStringLiteral("Disconnected.")));
    QCOMPARE(light(*alice), OleColors::Red);
    const QStringList log = logLines(*alice, QStringLiteral("Bob"));
    QCOMPARE(log.size(), 2);
    QVERIFY(log.last().endsWith(QStringLiteral("Disconnected.")));
    QVERIFY(!alice->p().LogActive);
}

void RawPeerTest::receivedCounterCannotPassTheLargestNumber() {
    // Seven below 2147483647, the largest 32-bit signed number. Ten more bytes would pass it, so
    // the counter keeps its value, the text is not shown and the connection ends.
    alice->f().lblBytesReceived->Tag = QStringLiteral("2147483640");
    alice->prompter.answer(Prompt::Answer::No);
    peer.write("0123456789");
    QTRY_VERIFY(alice->prompter.allAnswered());
    QVERIFY(alice->prompter.last().title.endsWith(QStringLiteral(", 209.")));
    QCOMPARE(alice->f().lblBytesReceived->Tag, QStringLiteral("2147483640"));
    QVERIFY(dialogueLines(*alice).isEmpty());
    QVERIFY(!alice->p().IsWaiting);
}

void RawPeerTest::sentCounterCountsTheBytesOnTheWire() {
    const int before = alice->f().lblBytesSent->Tag.toInt();
    SendToPeer(alice->p(), *alice->f().sckControl, QStringLiteral("Zoë \U0001F600 Ζωή"));
    QByteArray bytes;
    // Nine characters give nine bytes. The ë and the emoji have no place in the code page used and
    // become one question mark each, although the emoji takes two units in a QString; the three
    // Greek letters take a byte each. Counting QString units would give 10.
    QTRY_COMPARE((bytes += peer.readAll()).size(), 9);
    QCOMPARE(bytes.first(6), QByteArray("Zo? ? "));
    QCOMPARE(alice->f().lblBytesSent->Tag, QString::number(before + bytes.size()));
    QCOMPARE(alice->f().lblBytesSent->text(), QString::number(before + bytes.size()));
}

QTEST_MAIN(RawPeerTest)
#include "raw_peer_test.moc"
