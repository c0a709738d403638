// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/chat_clock.h"
#include "connection/operations.h"
#include "two_copies.h"

#include <QTcpServer>

using namespace TwoCopies;

namespace {

// Runs two copies of the program in one process and lets them wait, call, chat and close over
// loopback sockets. init builds Alice and Bob afresh before a test function or data row, and
// cleanup checks that both prompters have had their answers used. What one copy does reaches the
// other only while the event loop runs, so far-side results are polled with the QTRY macros.
// Answers are queued before the action that raises the question. activeLine builds the text of a
// live chat that the status and log checks share.
QString activeLine(const QString& ip, int port) {
    return QStringLiteral("Remote computer IP address / port: %1 / %2. Active connection.")
        .arg(ip)
        .arg(port);
}

} // namespace

class ChatSessionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void waitAndCallFromTheMenu_data();
    void waitAndCallFromTheMenu();
    void waitAndCallFromTheCommandLine();
    void messagesActionsAndNicknamesBothWays();
    void closingFromEitherSideEndsTheChat_data();
    void closingFromEitherSideEndsTheChat();
    void bothLogsHoldTheChatInOrder();
    void rejectedCallLeavesBothIdle();
    void cancelBeforeTheConnectEvent();
    void cancelAfterTheConnectEvent();
    void refusedCallReturnsToIdle();
    void secondCallerIsRefusedAndNeverReplacesTheFirst();
    void chatClockCountsWhileConnected();

private:
    void connectPair();

    // Held by pointer so that a copy can be destroyed and rebuilt between tests while the test
    // object itself lives on.
    std::unique_ptr<TestCopy> alice;
    std::unique_ptr<TestCopy> bob;
};

// Qt Test calls this before a test function and again before a further data row, so no port,
// caption or queued answer carries over.
void ChatSessionTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice"), true));
    bob = std::make_unique<TestCopy>(settings(QStringLiteral("Bob"), true));
    start(*alice);
    start(*bob);
}

void ChatSessionTest::cleanup() {
    // An answer left in the queue means that an expected question never came up, which the test
    // body might not notice by itself.
    QVERIFY(alice->prompter.allAnswered());
    QVERIFY(bob->prompter.allAnswered());
    bob.reset();
    alice.reset();
}

// Alice waits, Bob calls, Alice accepts.
void ChatSessionTest::connectPair() {
    const int port = waitFromMenu(*alice);
    // The answer has to be queued before the call, because the question comes up while the poll
    // below runs the event loop.
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
}

// The forms a call's host may take, and the address both sides then show and log.
void ChatSessionTest::waitAndCallFromTheMenu_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("shown");
    QTest::newRow("IPv4 literal") << "127.0.0.1"
                                  << "127.0.0.1";
    QTest::newRow("IPv4 name") << "localhost"
                               << "127.0.0.1";
    QTest::newRow("IPv6 literal") << "::1"
                                  << "::1";
    QTest::newRow("IPv6 in brackets") << "[::1]"
                                      << "::1";
    QTest::newRow("IPv6 written out") << "0:0:0:0:0:0:0:1"
                                      << "::1";
    // Spaces and brackets are accepted around the address, and 0::1 is shown in its shortest form,
    // ::1.
    QTest::newRow("IPv6 in brackets among spaces") << " [0::1] "
                                                   << "::1";
    // A mapped address is shown as plain IPv4, so the prefix must not reach the captions or the
    // log.
    QTest::newRow("IPv4 mapped into IPv6, upper case") << "::FFFF:127.0.0.1"
                                                       << "127.0.0.1";
}

void ChatSessionTest::waitAndCallFromTheMenu() {
    QFETCH(QString, host);
    QFETCH(QString, shown);
    // Hosts with a colon need IPv6, and that includes the mapped IPv4 row. The trial server is a
    // temporary, so its port is released as soon as the condition has been evaluated.
    if (host.contains(QLatin1Char(':')) && !QTcpServer().listen(QHostAddress::LocalHostIPv6))
        QSKIP("This machine has no IPv6 loopback");
    const int port = waitFromMenu(*alice);
    QVERIFY(port > 0);
    QCOMPARE(status(*alice),
             QStringLiteral("Local port: %1. Waiting for an incoming call...").arg(port));
    QCOMPARE(alice->f().lblLocalPort->text(), QString::number(port));
    QCOMPARE(light(*alice), OleColors::Yellow);
    QVERIFY(alice->p().IsWaiting);

    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port, host);
    // While calling, the status line and the caption repeat the host just as it was entered: \"
    // [0::1] \" keeps its spaces and brackets here and becomes ::1 once connected.
    QCOMPARE(status(*bob),
             QStringLiteral("Remote computer / port: %1 / %2. Calling...").arg(host).arg(port));
    QCOMPARE(bob->f().lblRemoteIP->text(), host);
    QCOMPARE(light(*bob), OleColors::Yellow);
    QVERIFY(bob->p().IsCalling);

    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    // Bob's end of the connection has its own local port, different from the one he called. Alice
    // therefore shows bobPort as the remote port, while Bob shows the port she waits on.
    const int bobPort = bob->p().LocalPort;
    QVERIFY(bobPort > 0 && bobPort != port);
    QCOMPARE(bob->f().lblLocalPort->text(), QString::number(bobPort));

    const ScriptedPrompter::Record& question = alice->prompter.records().front();
    QCOMPARE(question.title, QStringLiteral("Incoming call"));
    // The port in the question is the one Alice waits on, not the caller's.
    QCOMPARE(question.text,
             QStringLiteral("You have an incoming connection request from a remote computer, at "
                            "address %1, on port %2.\r\n\r\nWill you accept it?")
                 .arg(shown)
                 .arg(port));
    QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
    QCOMPARE(question.icon, Prompt::Icon::Question);
    QCOMPARE(question.defaultButton, Prompt::Answer::Yes);
    QCOMPARE(question.guard, Prompt::Guard::TypeAhead);

    QCOMPARE(status(*alice), activeLine(shown, bobPort));
    QCOMPARE(status(*bob), activeLine(shown, port));
    // A copy's log goes by the other side's nickname, so Alice's lines are looked up under Bob and
    // Bob's under Alice.
    QCOMPARE(undated(logLines(*alice, QStringLiteral("Bob"))),
             QStringList{QStringLiteral("***** ") + activeLine(shown, bobPort)});
    QCOMPARE(undated(logLines(*bob, QStringLiteral("Alice"))),
             QStringList{QStringLiteral("***** ") + activeLine(shown, port)});
    for (TestCopy* copy : {alice.get(), bob.get()}) {
        QCOMPARE(light(*copy), OleColors::Green);
        QCOMPARE(copy->f().shpStatus->BorderColor(), OleColors::Green);
        QVERIFY(!copy->p().IsWaiting && !copy->p().IsCalling);
        QVERIFY(copy->p().LogActive);
        QCOMPARE(copy->f().lblRemoteIP->text(), shown);
        QCOMPARE(copy->f().lblChatStartDateTime->text().isEmpty(), false);
        // Connecting beeps once in either copy; the closing test builds on this count.
        QCOMPARE(copy->prompter.beeps, 1);
    }
    QCOMPARE(alice->f().lblRemotePort->text(), QString::number(bobPort));
    QCOMPARE(bob->f().lblRemotePort->text(), QString::number(port));
    QCOMPARE(alice->p().RemoteNickname, QStringLiteral("Bob"));
    QCOMPARE(alice->f().lblRemoteNickname->text(), QStringLiteral("Bob"));
    QCOMPARE(bob->f().lblRemoteNickname->text(), QStringLiteral("Alice"));
    QCOMPARE(alice->p().LogFileName, QStringLiteral("Bob"));
    QCOMPARE(bob->p().LogFileName, QStringLiteral("Alice"));

    // The greetings are counted, then the new chat starts its counters at 0; the captions keep
    // showing the greetings until the next update.
    const int answerGreeting = 15 + 1 + 5 + 1;
    // The two sums differ only in the length of the nickname: 5 for Alice gives 22, and 3 for Bob
    // gives 20.
    const int callerGreeting = 15 + 1 + 3 + 1;
    QCOMPARE(alice->f().lblBytesSent->text(), QString::number(answerGreeting));
    QCOMPARE(bob->f().lblBytesReceived->text(), QString::number(answerGreeting));
    QCOMPARE(bob->f().lblBytesSent->text(), QString::number(callerGreeting));
    // This caption is polled because it may catch up only after both copies report being
    // connected.
    QTRY_COMPARE(alice->f().lblBytesReceived->text(), QString::number(callerGreeting));
    for (TestCopy* copy : {alice.get(), bob.get()}) {
        // Tag holds the running count and text holds what was last displayed, so a Tag of 0 beside
        // a caption of 22 or 20 is expected here.
        QCOMPARE(copy->f().lblBytesReceived->Tag, QStringLiteral("0"));
        QCOMPARE(copy->f().lblChatDuration->Tag, QStringLiteral("0"));
    }
    QCOMPARE(alice->f().lblBytesSent->Tag, QStringLiteral("0"));
    QCOMPARE(bob->f().lblBytesSent->Tag, QStringLiteral("0"));
    // The greetings are protocol traffic and must not turn up as lines of the chat.
    QVERIFY(dialogueLines(*alice).isEmpty());
    QVERIFY(dialogueLines(*bob).isEmpty());
}

void ChatSessionTest::waitAndCallFromTheCommandLine() {
    alice->enterLine(QStringLiteral("/wait"));
    QVERIFY(alice->p().IsWaiting);
    QVERIFY(alice->f().rtbCommands->Text().isEmpty());
    const int port = alice->p().LocalPort;
    QVERIFY(port > 0);

    alice->prompter.answer(Prompt::Answer::Yes);
    bob->enterLine(QStringLiteral("/call  127.0.0.1   %1 ").arg(port));
    // Runs of spaces shrink to one and the trailing space goes, but the keyword keeps the case in
    // which it was typed.
    QCOMPARE(bob->p().CommandArgument, QStringLiteral("/call 127.0.0.1 %1").arg(port));
    QVERIFY(bob->p().IsCalling);
    QVERIFY(bob->f().rtbCommands->Text().isEmpty());
    // With the host and port on the command line nothing is left to ask, unlike the menu call,
    // which prompts for both.
    QCOMPARE(bob->prompter.records().size(), std::size_t(0));
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    QCOMPARE(status(*bob), activeLine(QStringLiteral("127.0.0.1"), port));
}

void ChatSessionTest::messagesActionsAndNicknamesBothWays() {
    connectPair();
    // The sender replaces $r and $l before sending. Were the receiver to do it, Alice would read
    // her own name and Bob's the other way round.
    bob->enterLine(QStringLiteral("Hello $r, this is $l"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>Hello Alice, this is Bob"));
    QCOMPARE(lastLine(*bob), QStringLiteral("<Bob>Hello Alice, this is Bob"));
    QCOMPARE(alice->f().lblBytesReceived->Tag, bob->f().lblBytesSent->Tag);
    QVERIFY(alice->f().lblBytesReceived->Tag.toInt() > 0);

    // An action line starts with a space and the nickname, without the angle brackets of a
    // message.
    alice->enterLine(QStringLiteral("/me waves at $r"));
    QTRY_COMPARE(lastLine(*bob), QStringLiteral(" Alice waves at Bob"));
    QCOMPARE(lastLine(*alice), QStringLiteral(" Alice waves at Bob"));

    alice->enterLine(QStringLiteral("/nick Alicia"));
    QTRY_COMPARE(bob->f().lblRemoteNickname->text(), QStringLiteral("Alicia"));
    QCOMPARE(bob->p().RemoteNickname, QStringLiteral("Alicia"));
    // The new nickname changes the caption but adds no dialogue line: the two are still Bob's
    // message and Alice's action.
    QCOMPARE(dialogueLines(*bob).size(), 2);
    // $τ gives the sender's own nickname, as $l does, and the Greek text must arrive unchanged.
    // The result also shows that the new nickname is already used for both the prefix and the
    // replacement.
    alice->enterLine(QStringLiteral("Κλήση από $τ"));
    QTRY_COMPARE(lastLine(*bob), QStringLiteral("<Alicia>Κλήση από Alicia"));

    // Received totals must match the other side's sent totals in both directions; polling allows
    // for bytes still on their way.
    QTRY_COMPARE(alice->f().lblBytesReceived->Tag, bob->f().lblBytesSent->Tag);
    QTRY_COMPARE(bob->f().lblBytesReceived->Tag, alice->f().lblBytesSent->Tag);
    // The caption is the Tag written in the system's number format, so a count above 999 may carry
    // a group separator.
    QCOMPARE(bob->f().lblBytesReceived->text(),
             QLocale::system().toString(bob->f().lblBytesReceived->Tag.toInt()));
    QCOMPARE(dialogueLines(*alice), dialogueLines(*bob));
    // The log keeps the name it was given when the chat began, even though Alice is now called
    // Alicia.
    QCOMPARE(bob->p().LogFileName, QStringLiteral("Alice"));
}

void ChatSessionTest::closingFromEitherSideEndsTheChat_data() {
    QTest::addColumn<bool>("aliceCloses");
    QTest::addColumn<bool>("fromTheMenu");
    // Two rows cover both sides and both ways of closing without testing all four combinations.
    QTest::newRow("answering side, command line") << true << false;
    QTest::newRow("calling side, menu") << false << true;
}

void ChatSessionTest::closingFromEitherSideEndsTheChat() {
    QFETCH(bool, aliceCloses);
    QFETCH(bool, fromTheMenu);
    connectPair();
    TestCopy& closer = aliceCloses ? *alice : *bob;
    TestCopy& other = aliceCloses ? *bob : *alice;
    // The ports are noted while the chat is up, because closing empties the address captions and
    // the final status lines still have to name the peer.
    const QString closerPeer = QStringLiteral("127.0.0.1 / %1").arg(closer.p().RemotePort);
    const QString otherPeer = QStringLiteral("127.0.0.1 / %1").arg(other.p().RemotePort);
    const QString remoteNickname = other.p().LocalNickname;
    closer.enterLine(QStringLiteral("see you"));
    QTRY_COMPARE(lastLine(other), QStringLiteral("<%1>see you").arg(closer.p().LocalNickname));
    // Taken after the last message has arrived, so that the end of the test can tell whether
    // closing altered the caption.
    const QString received = other.f().lblBytesReceived->text();

    if (fromTheMenu) {
        // Closing from the menu must leave a half-typed line in the command box, whereas a typed
        // /close is consumed and empties it.
        closer.f().rtbCommands->setText(QStringLiteral("kept"));
        closer.f().mnuCommClose->trigger();
        QCOMPARE(closer.f().rtbCommands->Text(), QStringLiteral("kept"));
    } else {
        closer.enterLine(QStringLiteral("/close"));
        QVERIFY(closer.f().rtbCommands->Text().isEmpty());
    }
    QCOMPARE(
        status(closer),
        QStringLiteral("Remote computer IP address / port: %1. Disconnected.").arg(closerPeer));
    // One beep was for connecting and the second is for the end of the chat.
    QCOMPARE(closer.prompter.beeps, 2);
    // The other copy learns of the close through its socket, so its state is polled, while the
    // closer's was checked at once.
    QTRY_VERIFY(!other.p().IsConnected);
    QCOMPARE(status(other),
             QStringLiteral("Remote computer IP address / port: %1. Disconnected.").arg(otherPeer));
    QCOMPARE(other.prompter.beeps, 2);
    for (TestCopy* copy : {&closer, &other}) {
        QVERIFY(!copy->p().IsConnected && !copy->p().IsWaiting && !copy->p().IsCalling);
        QVERIFY(!copy->p().LogActive);
        QCOMPARE(light(*copy), OleColors::Red);
        QVERIFY(copy->f().lblRemoteIP->text().isEmpty());
        QVERIFY(copy->f().lblRemotePort->text().isEmpty());
        QVERIFY(copy->f().lblLocalPort->text().isEmpty());
        // The addresses and ports are cleared, but the start time stays on show with the other
        // values of the ended chat.
        QVERIFY(!copy->f().lblChatStartDateTime->text().isEmpty());
        QCOMPARE(copy->f().sckControl->State(), int(SocketControl::sckClosed));
    }
    // The ended chat's values stay on show.
    QCOMPARE(closer.f().lblRemoteNickname->text(), remoteNickname);
    QCOMPARE(other.f().lblBytesReceived->text(), received);
}

void ChatSessionTest::bothLogsHoldTheChatInOrder() {
    connectPair();
    const int alicePort = alice->p().LocalPort;
    const int bobPort = bob->p().LocalPort;
    bob->enterLine(QStringLiteral("hi"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>hi"));
    alice->enterLine(QStringLiteral("/me smiles"));
    QTRY_COMPARE(lastLine(*bob), QStringLiteral(" Alice smiles"));
    alice->enterLine(QStringLiteral("/close"));
    QTRY_VERIFY(!bob->p().IsConnected);

    // alicePeer is the peer as Alice sees it and so carries Bob's port; bobPeer is the reverse.
    const QString alicePeer = QStringLiteral("127.0.0.1 / %1").arg(bobPort);
    const QString bobPeer = QStringLiteral("127.0.0.1 / %1").arg(alicePort);
    // Both logs hold the same two chat lines in the same order. Only the port in the opening and
    // closing notices differs.
    QCOMPARE(
        undated(logLines(*alice, QStringLiteral("Bob"))),
        (QStringList{QStringLiteral("***** ") + activeLine(QStringLiteral("127.0.0.1"), bobPort),
                     QStringLiteral("<Bob>hi"), QStringLiteral(" Alice smiles"),
                     QStringLiteral("***** Remote computer IP address / port: %1. Disconnected.")
                         .arg(alicePeer)}));
    QCOMPARE(
        undated(logLines(*bob, QStringLiteral("Alice"))),
        (QStringList{QStringLiteral("***** ") + activeLine(QStringLiteral("127.0.0.1"), alicePort),
                     QStringLiteral("<Bob>hi"), QStringLiteral(" Alice smiles"),
                     QStringLiteral("***** Remote computer IP address / port: %1. Disconnected.")
                         .arg(bobPeer)}));
    // Once the chat is over nothing more is logged.
    bob->enterLine(QStringLiteral("anyone?"));
    // The four lines are the opening notice, the message, the action and the closing notice; a
    // fifth would mean that logging outlived the chat.
    QCOMPARE(logLines(*bob, QStringLiteral("Alice")).size(), 4);
}

void ChatSessionTest::rejectedCallLeavesBothIdle() {
    const int port = waitFromMenu(*alice);
    alice->prompter.answer(Prompt::Answer::No);
    callFromMenu(*bob, port);
    QTRY_VERIFY(!bob->p().IsCalling);
    // Alice's line pairs the caller's address with her own local port, as its wording says.
    QCOMPARE(status(*alice), QStringLiteral("Remote computer IP address / Local port: 127.0.0.1 / "
                                            "%1. You rejected the incoming call.")
                                 .arg(port));
    QVERIFY(!alice->p().IsWaiting);
    QCOMPARE(light(*alice), OleColors::Red);
    QCOMPARE(alice->f().sckControl->State(), int(SocketControl::sckClosed));
    // Bob is not told that he was turned down: he gets the same text as a caller whom nobody
    // answers, with one beep.
    QCOMPARE(status(*bob),
             QStringLiteral("Remote computer / port: 127.0.0.1 / %1. A connection could NOT be "
                            "established.")
                 .arg(port));
    QCOMPARE(light(*bob), OleColors::Red);
    QCOMPARE(bob->prompter.beeps, 1);
    QVERIFY(logLines(*bob, QString()).isEmpty());
}

void ChatSessionTest::cancelBeforeTheConnectEvent() {
    // A bare server stands in for Alice, so nothing answers the call with a greeting. Port 0 lets
    // the system pick a free one.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    bob->p().CommandArgument = QStringLiteral("/CALL 127.0.0.1 %1").arg(server.serverPort());
    CommandCall(bob->p(), *bob->f().sckControl, *bob->f().rtbData, *bob->f().rtbCommands, true);
    // The test does not run the event loop between the call and the cancel, so the cancel is
    // handled before a connect event can be.
    bob->f().mnuCommCancel->trigger();
    const QString cancelled =
        QStringLiteral("Remote computer / port: 127.0.0.1 / %1. You cancelled the call.")
            .arg(server.serverPort());
    QCOMPARE(status(*bob), cancelled);
    QVERIFY(!bob->p().IsCalling);
    QCOMPARE(light(*bob), OleColors::Red);
    // Let the call's traffic play out: the server sees the connection come and go.
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket* accepted = server.nextPendingConnection();
    QTRY_COMPARE(accepted->state(), QAbstractSocket::UnconnectedState);
    // The connection events that arrive late must not overwrite the cancelled status, and a
    // cancelled call does not beep.
    QCOMPARE(status(*bob), cancelled);
    QCOMPARE(bob->prompter.beeps, 0);
}

void ChatSessionTest::cancelAfterTheConnectEvent() {
    const int port = waitFromMenu(*alice);
    // The hook runs while Alice's question is open. Its poll turns the event loop until Bob's
    // socket has connected and he is waiting for her decision; he cancels there, so her Yes comes
    // too late.
    alice->prompter.whenShown = [this](const ScriptedPrompter::Record&) {
        QTRY_VERIFY(status(*bob).endsWith(QStringLiteral("Establishing a connection...")));
        QCOMPARE(light(*bob), OleColors::Yellow);
        QVERIFY(bob->p().IsCalling);
        bob->f().mnuCommCancel->trigger();
    };
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(!alice->p().IsWaiting);
    // The hook is removed so that a later question cannot trigger another cancel.
    alice->prompter.whenShown = nullptr;
    QCOMPARE(status(*bob),
             QStringLiteral("Remote computer / port: 127.0.0.1 / %1. You cancelled the call.")
                 .arg(port));
    // Alice accepted a call whose caller had gone: no connection, and she never called anyone.
    QCOMPARE(status(*alice), QStringLiteral("Remote computer / port:  / 0. A connection could "
                                            "NOT be established."));
    QCOMPARE(light(*alice), OleColors::Red);
    QVERIFY(!alice->p().IsConnected && !bob->p().IsConnected);
}

void ChatSessionTest::refusedCallReturnsToIdle() {
    quint16 port = 0;
    {
        // The server exists only to obtain a port number. Leaving the block closes it, so nothing
        // is listening there when Bob calls.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        port = closed.serverPort();
    }
    // The menu call asks for the host first and the port second, and the typed replies are queued
    // in that order.
    bob->prompter.type(QStringLiteral("127.0.0.1"));
    bob->prompter.type(QString::number(port));
    bob->f().mnuCommCall->trigger();
    QTRY_VERIFY(!bob->p().IsCalling);
    QCOMPARE(status(*bob), QStringLiteral("Remote computer / port: 127.0.0.1 / %1. A connection "
                                          "could NOT be established.")
                               .arg(port));
    QCOMPARE(light(*bob), OleColors::Red);
    QCOMPARE(bob->prompter.beeps, 1);
}

void ChatSessionTest::secondCallerIsRefusedAndNeverReplacesTheFirst() {
    const int port = waitFromMenu(*alice);
    int refusedWhileAsking = 0;
    // A second caller tries to get in while Alice is still deciding about Bob. A failed
    // QTRY_COMPARE returns from the hook, so the counter rises only if that attempt has ended
    // unconnected.
    alice->prompter.whenShown = [&](const ScriptedPrompter::Record&) {
        QTcpSocket second;
        second.connectToHost(QHostAddress::LocalHost, quint16(port));
        QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);
        ++refusedWhileAsking;
    };
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    // The hook refers to local variables of this function, while the prompter lives on until
    // cleanup.
    alice->prompter.whenShown = nullptr;
    // Exactly one means that the hook ran once and that the second caller raised no question of
    // its own.
    QCOMPARE(refusedWhileAsking, 1);
    // The ports match only if Alice is connected to Bob rather than to the second caller.
    QCOMPARE(alice->p().RemotePort, bob->p().LocalPort);

    QTcpSocket third;
    third.connectToHost(QHostAddress::LocalHost, quint16(port));
    QTRY_COMPARE(third.state(), QAbstractSocket::UnconnectedState);
    // During a chat the port is no longer listened on, so a newcomer is refused outright instead
    // of being accepted and dropped.
    QCOMPARE(third.error(), QAbstractSocket::ConnectionRefusedError);
    bob->enterLine(QStringLiteral("still here"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>still here"));
    QVERIFY(alice->p().IsConnected);
    QCOMPARE(alice->prompter.records().size(), std::size_t(1));
}

void ChatSessionTest::chatClockCountsWhileConnected() {
    // Without a chat, a tick updates the current date and time but does not start the duration,
    // whose Tag stays empty.
    ChatClockTick(alice->p());
    QVERIFY(!alice->f().lblCurrentDateTime->text().isEmpty());
    QVERIFY(alice->f().lblChatDuration->Tag.isEmpty());
    connectPair();
    // Setting the counter directly saves an hour's wait: one tick takes 3599 to 3600, which also
    // carries through seconds and minutes to 1:00:00.
    alice->f().lblChatDuration->Tag = QStringLiteral("3599");
    ChatClockTick(alice->p());
    QCOMPARE(alice->f().lblChatDuration->text(), QStringLiteral("1:00:00"));
    QCOMPARE(alice->f().lblChatDuration->Tag, QStringLiteral("3600"));
    QCOMPARE(alice->f().lblCurrentDateTime->text(), LongDateTime(QDateTime::currentDateTime()));

    // The counter cannot pass the largest 32-bit number: the failure ends the chat.
    alice->f().lblChatDuration->Tag = QStringLiteral("2147483647");
    // This No is for the failure report that the next tick brings up.
    alice->prompter.answer(Prompt::Answer::No);
    ChatClockTick(alice->p());
    QVERIFY(alice->prompter.last().title.endsWith(QStringLiteral(", 226.")));
    QVERIFY(!alice->p().IsConnected);
    // The failed tick stores nothing, so the counter keeps its last valid value.
    QCOMPARE(alice->f().lblChatDuration->Tag, QStringLiteral("2147483647"));
    QTRY_VERIFY(!bob->p().IsConnected);
    // Once the chat is over, a tick must leave the duration on show as it was.
    const QString duration = bob->f().lblChatDuration->text();
    ChatClockTick(bob->p());
    QCOMPARE(bob->f().lblChatDuration->text(), duration);
}

// The copies have real windows, so the test needs the full application object that QTEST_MAIN
// creates.
QTEST_MAIN(ChatSessionTest)
#include "chat_session_test.moc"
