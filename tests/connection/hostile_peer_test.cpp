// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/arrival_pump.h"
#include "platform/locale_services.h"
#include "two_copies.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace TwoCopies;

namespace {

// How long the window may go without running a zero-delay timer while it handles a flood: about
// what a person notices as a freeze, and some times the longest piece of work the window does
// between two events, so that the sanitizers' slowness or a busy machine stays within it.
constexpr qint64 AnswerWithinMs = 500;
// The receive buffer holds at most its message bound and one read from the socket.
constexpr qsizetype SocketReadBytes = 1 << 20;

enum class Leaving { Reset, Close };

// Calls and leaves before the program's event loop sees the call: the system has completed the
// connection, and it is gone by the time the program takes it.
void callAndLeave(int port, Leaving leaving) {
    const int caller = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(caller >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected =
        ::connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (leaving == Leaving::Reset) {
        const linger abortive{1, 0};
        ::setsockopt(caller, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    }
    ::close(caller);
    QVERIFY(connected);
}

// The dialogue's last line, read without the rest, so that waiting for it holds the window up
// for no time however long the dialogue is.
QString lastBlock(TestCopy& copy) {
    return copy.f().rtbData->document()->lastBlock().text();
}

QByteArray rtf(const QByteArray& text) {
    return "{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil Tahoma;}}\r\n\\pard " + text +
           "\\par\r\n}\r\n";
}

// The pump's clock moves on by ten minutes at every look, so that the pacing after a long
// message lets the next one through at once.
void hurryTheClock(TestCopy& copy) {
    SocketControl& socket = *copy.f().sckControl;
    auto now = std::make_shared<ArrivalPump::Clock::time_point>(ArrivalPump::Clock::now());
    copy.p().arrivalPump().setSource({[&socket] { return socket.GetBytes(); },
                                      [now] { return *now += std::chrono::minutes(10); }});
}

// A paste of short lines as long as a message may be, its last line a long run of x.
struct LongPaste {
    explicit LongPaste(qsizetype bound) {
        QByteArray text;
        while (text.size() < bound - 1024)
            text += "line " + QByteArray::number(lines++) + " of a long paste\\par\r\n";
        message = rtf(text + QByteArray(bound - rtf(text).size(), 'x'));
    }
    QByteArray message;
    int lines = 0;
};

// What happens while a long message arrives.
enum class Meanwhile { Message, PeerLeaves };
// Where a long message is when the copy ends.
enum class Stage { Read, GoingIn };

// Runs a zero-delay timer throughout, recording the longest wait for it and the most the
// receive buffer held between events.
class Watch {
public:
    explicit Watch(Parlavox& p)
        : pump_(p.arrivalPump()) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longestGap = std::max(longestGap, since_.restart());
            mostHeld = std::max(mostHeld, pump_.buffer().size());
        });
        since_.start();
        timer_.start();
    }

    qint64 longestGap = 0;
    qsizetype mostHeld = 0;

private:
    ArrivalPump& pump_;
    QTimer timer_;
    QElapsedTimer since_;
};

} // namespace

class HostilePeerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void endlessDocument();
    void hundredThousandNuls();
    void greetingWithAHugeNickname();
    void objectsPicturesAndFields();
    void burstOfTenThousandMessages();
    void floodOfLargeMessagesWaitsInTheNetwork();
    void longWord_data();
    void longWord();
    void messageOfSixteenMebibytesArrivesWhole_data();
    void messageOfSixteenMebibytesArrivesWhole();
    void copyEndsWhileAMessageOfSixteenMebibytesArrives_data();
    void copyEndsWhileAMessageOfSixteenMebibytesArrives();
    void thousandCallersWhileAsking();
    void callersThatHaveGoneAreNotAskedAbout_data();
    void callersThatHaveGoneAreNotAskedAbout();

private:
    void checkAnswered(const Watch& watch) const;
    void connectLogging(TestCopy& logging);

    std::unique_ptr<TestCopy> alice;
    std::unique_ptr<QTcpSocket> peer;
    QByteArray received;
};

void HostilePeerTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice")));
    start(*alice);
    peer = std::make_unique<QTcpSocket>();
    received.clear();
}

void HostilePeerTest::cleanup() {
    peer.reset();
    QVERIFY(alice->prompter.allAnswered());
    alice.reset();
}

void HostilePeerTest::checkAnswered(const Watch& watch) const {
    QVERIFY2(watch.longestGap < AnswerWithinMs, qPrintable(QString::number(watch.longestGap)));
    const ReceiveBuffer& buffer = alice->p().arrivalPump().buffer();
    QVERIFY(watch.mostHeld <= buffer.limits().documentBytes + SocketReadBytes);
}

// The part of a document that never ends that fits in the bound is shown, the rest is dropped as
// it comes, and the dialogue says how much once the peer has gone.
void HostilePeerTest::endlessDocument() {
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    const qsizetype bound = alice->p().arrivalPump().buffer().limits().documentBytes;
    const qsizetype total = bound + 8 * 1024 * 1024;
    QByteArray flood = "{\\rtf1\\ansi ";
    const QByteArray piece = "{\\b bold} \\{" + QByteArray(" plain").repeated(130) + "\\par\r\n";
    flood += piece.repeated((total - flood.size()) / piece.size() + 1);
    flood.truncate(total);
    const Watch watch(alice->p());
    peer->write(flood);
    QTRY_COMPARE_WITH_TIMEOUT(alice->f().lblBytesReceived->Tag, QString::number(total), 60000);
    peer->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(!alice->p().IsWaiting, 60000);
    checkAnswered(watch);
    QVERIFY(alice->p().arrivalPump().buffer().isEmpty());
    const QStringList lines = dialogueLines(*alice);
    QCOMPARE(lines.size(), bound / piece.size() + 2);
    QCOMPARE(lines.at(1), QStringLiteral("bold {") + QStringLiteral(" plain").repeated(130));
    QCOMPARE(lines.last(), QStringLiteral("***** The rest of the last message, %1 bytes, was "
                                          "dropped: it was longer than a message may be.")
                               .arg(LocaleServices::groupedNumber(total - bound)));
    QVERIFY(status(*alice).endsWith(QStringLiteral("A connection could NOT be established.")));
}

void HostilePeerTest::hundredThousandNuls() {
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    const Watch watch(alice->p());
    peer->write(QByteArray(100'000, '\0'));
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, QStringLiteral("100000"));
    peer->disconnectFromHost();
    QTRY_VERIFY(!alice->p().IsWaiting);
    checkAnswered(watch);
    QVERIFY(!dialogueLines(*alice).isEmpty());
    QVERIFY(dialogueLines(*alice).size() < 100);
}

void HostilePeerTest::greetingWithAHugeNickname() {
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    alice->prompter.answer(Prompt::Answer::No);
    const Watch watch(alice->p());
    peer->write(Identification + 'C' + QByteArray(1024 * 1024, 'n') + '\0');
    // No greeting is that long: it is cut at its bound, has no NUL to end the nickname, and the
    // failure ends the connection.
    QTRY_VERIFY(alice->prompter.records().size() == 2);
    QVERIFY(alice->prompter.last().title.endsWith(QStringLiteral(", 209.")));
    QVERIFY(!alice->p().IsConnected && !alice->p().IsWaiting);
    QVERIFY(alice->p().RemoteNickname.isEmpty());
    QTRY_COMPARE(peer->state(), QAbstractSocket::UnconnectedState);
    checkAnswered(watch);
    QVERIFY(alice->p().arrivalPump().buffer().isEmpty());
}

void HostilePeerTest::objectsPicturesAndFields() {
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    const QByteArray hex = QByteArray("89504e470d0a1a0a").repeated(2000);
    peer->write(rtf("before {\\object\\objemb{\\*\\objclass Package}{\\*\\objdata " + hex +
                    "}{\\result shown}} {\\pict\\pngblip\\picw10\\pich10 " + hex +
                    "}{\\*\\shppict{\\pict\\bin8 }}}}{{{{}} {\\field{\\*\\fldinst HYPERLINK "
                    "\"file:///etc/passwd\"}{\\fldrslt link}} after"));
    peer->write(rtf("next"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<>next"));
    const QStringList lines = dialogueLines(*alice);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().startsWith(QStringLiteral("<>before")));
    QVERIFY(lines.first().contains(QStringLiteral("link")));
    QVERIFY(lines.first().endsWith(QStringLiteral("after")));
    QVERIFY(!lines.first().contains(QStringLiteral("89504e47")));
}

void HostilePeerTest::burstOfTenThousandMessages() {
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    const int count = 10'000;
    QByteArray burst;
    for (int i = 0; i < count; ++i)
        burst += rtf("message " + QByteArray::number(i));
    const Watch watch(alice->p());
    peer->write(burst);
    QTRY_VERIFY_WITH_TIMEOUT(dialogueLines(*alice).size() >= count, 60000);
    checkAnswered(watch);
    const QStringList lines = dialogueLines(*alice);
    QCOMPARE(lines.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(lines.at(i), QStringLiteral("<>message %1").arg(i));
    QCOMPARE(alice->f().lblBytesReceived->Tag, QString::number(burst.size()));
}

// While the clock stands still the program shows no more than its first burst of a flood and
// holds no more than one message and one read: the rest waits in TCP. As time goes on, every
// message arrives whole, in order and counted.
void HostilePeerTest::floodOfLargeMessagesWaitsInTheNetwork() {
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    ArrivalPump& pump = alice->p().arrivalPump();
    SocketControl& socket = *alice->f().sckControl;
    ArrivalPump::Clock::time_point now = ArrivalPump::Clock::now();
    ArrivalPump::Clock::duration step{};
    pump.setSource({[&socket] { return socket.GetBytes(); }, [&] { return now += step; }});
    const int count = 60;
    const QByteArray text =
        QByteArray("A long pasted text, line after line.\\par\r\n").repeated(5000);
    QByteArray flood;
    for (int i = 0; i < count; ++i)
        flood += rtf("message " + QByteArray::number(i) + "\\par\r\n" + text);
    const qsizetype held = ArrivalPump::HeldAheadBytes;
    QVERIFY(flood.size() / count > 200 * 1024 && flood.size() / count < held);
    QVERIFY(flood.size() > ArrivalPump::ShownBurstBytes + 2 * held);
    const Watch watch(alice->p());
    peer->write(flood);
    QTRY_VERIFY(pump.buffer().size() >= held);
    QVERIFY(alice->f().rtbData->document()->characterCount() < ArrivalPump::ShownBurstBytes + held);
    QVERIFY(watch.mostHeld <= held + SocketReadBytes);
    step = std::chrono::seconds(1);
    QTRY_VERIFY_WITH_TIMEOUT(alice->f().lblBytesReceived->Tag == QString::number(flood.size()) &&
                                 pump.buffer().isEmpty(),
                             60000);
    checkAnswered(watch);
    // Each message: its first line, the text's lines and the empty line its last \\par leaves.
    const qsizetype perMessage = 5002;
    const QStringList lines = dialogueLines(*alice);
    QCOMPARE(lines.size(), count * perMessage);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(lines.at(i * perMessage), QStringLiteral("<>message %1").arg(i));
        QCOMPARE(lines.at(i * perMessage + 5000),
                 QStringLiteral("A long pasted text, line after line."));
    }
}

void HostilePeerTest::longWord_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::newRow("half a mebibyte") << qsizetype(512 * 1024);
    QTest::newRow("as long as a message may be")
        << ReceiveBuffer::Limits{}.documentBytes - rtf({}).size();
}

// A word of some MiB shows whole, in parts each on one line of the dialogue that runs past its
// edge, rather than broken up anywhere, which would hold the window for seconds.
void HostilePeerTest::longWord() {
    QFETCH(qsizetype, length);
    acceptRawPeer(*alice, *peer, received);
    if (QTest::currentTestFailed())
        return;
    hurryTheClock(*alice);
    const QByteArray word(length, 'w');
    const Watch watch(alice->p());
    peer->write(rtf(word));
    peer->write(rtf("next"));
    QTRY_COMPARE_WITH_TIMEOUT(lastBlock(*alice), QStringLiteral("<>next"), 60000);
    checkAnswered(watch);
    QStringList lines = dialogueLines(*alice);
    QCOMPARE(lines.takeLast(), QStringLiteral("<>next"));
    QCOMPARE(lines.join(QString()), QStringLiteral("<>") + QString::fromLatin1(word));
    const QTextDocument& dialogue = *alice->f().rtbData->document();
    for (QTextBlock block = dialogue.firstBlock(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->lineCount(), 1);
}

// Connects the copy, which logs, to the peer, which greets it as Bob.
void HostilePeerTest::connectLogging(TestCopy& logging) {
    start(logging);
    acceptRawPeer(logging, *peer, received);
    if (QTest::currentTestFailed())
        return;
    peer->write(Identification + "CBob" + '\0');
    QTRY_VERIFY(logging.p().IsConnected);
}

void HostilePeerTest::messageOfSixteenMebibytesArrivesWhole_data() {
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::newRow("a message follows") << Meanwhile::Message;
    QTest::newRow("the peer leaves") << Meanwhile::PeerLeaves;
}

// A paste as long as a message may be reaches the dialogue and the log whole, while the window
// answers; what follows it, a message or the end of the chat, comes after it.
void HostilePeerTest::messageOfSixteenMebibytesArrivesWhole() {
    QFETCH(Meanwhile, meanwhile);
    TestCopy logging(settings(QStringLiteral("Alice"), true));
    connectLogging(logging);
    if (QTest::currentTestFailed())
        return;
    const qsizetype bound = logging.p().arrivalPump().buffer().limits().documentBytes;
    const LongPaste paste(bound);
    const int count = paste.lines;
    QCOMPARE(paste.message.size(), bound);
    const QByteArray next = rtf("next");
    hurryTheClock(logging);
    const Watch watch(logging.p());
    peer->write(paste.message);
    if (meanwhile == Meanwhile::Message) {
        peer->write(next);
        QTRY_COMPARE_WITH_TIMEOUT(lastBlock(logging), QStringLiteral("<Bob>next"), 120000);
    } else {
        peer->disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(!logging.p().IsConnected, 120000);
    }
    checkAnswered(watch);
    const qsizetype sent =
        paste.message.size() + (meanwhile == Meanwhile::Message ? next.size() : 0);
    QCOMPARE(logging.f().lblBytesReceived->Tag, QString::number(sent));
    QStringList lines = dialogueLines(logging);
    if (meanwhile == Meanwhile::Message)
        QCOMPARE(lines.takeLast(), QStringLiteral("<Bob>next"));
    QCOMPARE(lines.size(), count + 1);
    QCOMPARE(lines.first(), QStringLiteral("<Bob>line 0 of a long paste"));
    QCOMPARE(lines.at(count - 1), QStringLiteral("line %1 of a long paste").arg(count - 1));
    QVERIFY(lines.last().startsWith(QStringLiteral("xxx")));
    QStringList logged = logLines(logging, QStringLiteral("Bob"));
    QVERIFY(logged.takeLast().endsWith(meanwhile == Meanwhile::Message
                                           ? QStringLiteral("]<Bob>next")
                                           : QStringLiteral("Disconnected.")));
    QCOMPARE(logged.size(), count + 2);
    QVERIFY(logged.at(1).endsWith(QStringLiteral("<Bob>line 0 of a long paste")));
    // The log sets the lines after an entry's first in by a tab.
    QCOMPARE(logged.mid(2).join(u'\n'), u'\t' + lines.mid(1).join(QStringLiteral("\n\t")));
}

void HostilePeerTest::copyEndsWhileAMessageOfSixteenMebibytesArrives_data() {
    QTest::addColumn<Stage>("stage");
    QTest::newRow("while it is read") << Stage::Read;
    QTest::newRow("while it goes in") << Stage::GoingIn;
}

// The copy may end while a long message is read on a thread of its own or goes into the dialogue
// a piece at a time: nothing is left running that touches what the copy freed, no failure is
// reported and no part of the message is logged.
void HostilePeerTest::copyEndsWhileAMessageOfSixteenMebibytesArrives() {
    QFETCH(Stage, stage);
    TestCopy logging(settings(QStringLiteral("Alice"), true));
    connectLogging(logging);
    if (QTest::currentTestFailed())
        return;
    Parlavox& p = logging.p();
    const QTextDocument& dialogue = *logging.f().rtbData->document();
    const int blocksBefore = dialogue.blockCount();
    QTimer ending;
    ending.setInterval(0);
    QObject::connect(&ending, &QTimer::timeout, [&] {
        const bool goingIn = dialogue.blockCount() > blocksBefore + 1;
        if (!p.dialogueGrowing || goingIn != (stage == Stage::GoingIn))
            return;
        ending.stop();
        p.Unload();
    });
    ending.start();
    peer->write(LongPaste(p.arrivalPump().buffer().limits().documentBytes).message);
    QTRY_VERIFY_WITH_TIMEOUT(p.isEnded(), 120000);
    QCOMPARE(logging.prompter.records().size(), std::size_t(1));
    const QStringList logged = logLines(logging, QStringLiteral("Bob"));
    QVERIFY(logged.filter(QStringLiteral("<Bob>")).isEmpty());
}

void HostilePeerTest::thousandCallersWhileAsking() {
    TestCopy bob(settings(QStringLiteral("Bob")));
    start(bob);
    const int port = waitFromMenu(*alice);
    int turnedAway = 0;
    alice->prompter.whenShown = [&](const ScriptedPrompter::Record&) {
        for (int i = 0; i < 1000; ++i) {
            QTcpSocket caller;
            caller.connectToHost(QHostAddress::LocalHost, quint16(port));
            QTRY_COMPARE(caller.state(), QAbstractSocket::UnconnectedState);
            ++turnedAway;
        }
    };
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(bob, port);
    QTRY_VERIFY_WITH_TIMEOUT(alice->p().IsConnected && bob.p().IsConnected, 30000);
    alice->prompter.whenShown = nullptr;
    QCOMPARE(turnedAway, 1000);
    QCOMPARE(alice->p().RemoteNickname, QStringLiteral("Bob"));
    QCOMPARE(alice->p().RemotePort, bob.p().LocalPort);
    bob.enterLine(QStringLiteral("made it"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>made it"));
}

void HostilePeerTest::callersThatHaveGoneAreNotAskedAbout_data() {
    QTest::addColumn<Leaving>("leaving");
    QTest::newRow("reset") << Leaving::Reset;
    QTest::newRow("closed") << Leaving::Close;
}

// The one question left after a storm is about a caller who is still there.
void HostilePeerTest::callersThatHaveGoneAreNotAskedAbout() {
    QFETCH(Leaving, leaving);
    const int port = waitFromMenu(*alice);
    for (int i = 0; i < 20; ++i)
        callAndLeave(port, leaving);
    if (QTest::currentTestFailed())
        return;
    alice->prompter.answer(Prompt::Answer::Yes);
    peer->connectToHost(QHostAddress::LocalHost, quint16(port));
    const QByteArray greeting = Identification + 'S' + alice->p().LocalNickname.toLatin1() + '\0';
    QTRY_COMPARE((received += peer->readAll()), greeting);
    QCOMPARE(alice->prompter.records().size(), 1u);
    QVERIFY(alice->prompter.last().text.contains(
        QStringLiteral("at address 127.0.0.1, on port %1.").arg(port)));
}

QTEST_MAIN(HostilePeerTest)
#include "hostile_peer_test.moc"
