// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/port_mapping.h"

#include "two_copies.h"

#include <QTcpServer>

using namespace TwoCopies;
using Request = ScriptedPortMapper::Request;

namespace {

// Logging, and the port of a wait opened on the router.
QString mappingSettings(const QString& nickname) {
    // The key is put right after the section's header, so it belongs to [General] whatever other
    // lines follow.
    return settings(nickname, true)
        .replace(QStringLiteral("[General]\n"), QStringLiteral("[General]\nPortMapping=True\n"));
}

// Swaps the language on top of the mapping settings, so a Greek copy asks the router just as the
// English one does.
QString greekSettings(const QString& nickname) {
    return mappingSettings(nickname).replace(QStringLiteral("Language=0"),
                                             QStringLiteral("Language=1"));
}

// A port nobody listens on: one the system just gave out and took back.
int closedPort() {
    // Port 0 lets the system pick a free port. The server is closed when the function returns, so
    // a call to that port finds nobody there.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

// Alice has the mapping turned on and Bob doesn't. No real router takes part: a scripted mapper
// hands out prepared answers, records each request to add or remove a mapping, and can hold an
// answer back. The tests compare that record with the status line, the log and the state of the
// wait.
class PortMappingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theWaitSaysWhatTheRouterAnswered_data();
    void theWaitSaysWhatTheRouterAnswered();
    void aSilentRouterNeitherDelaysTheWaitNorOverwritesACall();
    void theMappingIsRemovedWhenTheWaitEnds_data();
    void theMappingIsRemovedWhenTheWaitEnds();
    void theMappingLastsThroughTheChatAndIsLoggedThere();
    void theMappingIsRenewedBeforeItsLeaseEnds();
    void theMappingIsRemovedWhenTheCopyEnds_data();
    void theMappingIsRemovedWhenTheCopyEnds();
    void aNewWaitReplacesTheMappingOfTheLast();
    void withoutTheSettingNoRouterIsAsked_data();
    void withoutTheSettingNoRouterIsAsked();
    void theItemAndItsKeywordsTurnTheMappingOnAndOff_data();
    void theItemAndItsKeywordsTurnTheMappingOnAndOff();
    void turningTheMappingOnDuringAWaitAsksAtOnce();
    void turningTheMappingOffDuringAWaitRemovesIt();

private:
    std::unique_ptr<TestCopy> alice;
    std::unique_ptr<TestCopy> bob;
};

void PortMappingTest::init() {
    alice = std::make_unique<TestCopy>(mappingSettings(QStringLiteral("Alice")));
    bob = std::make_unique<TestCopy>(settings(QStringLiteral("Bob"), true));
    start(*alice);
    start(*bob);
    // With the mapper released, answers come as soon as they are asked for. A test that needs a
    // late one calls hold() itself.
    alice->portMapper.release();
    bob->portMapper.release();
}

// One test destroys Alice's copy, hence the checks for null. The release lets through an answer
// still held back by a test that failed halfway.
void PortMappingTest::cleanup() {
    if (alice)
        alice->portMapper.release();
    QVERIFY(!alice || alice->prompter.allAnswered());
    QVERIFY(bob->prompter.allAnswered());
    // Bob's settings don't ask for a mapping, so a request from him in any test is an error.
    QCOMPARE(bob->portMapper.adds(), 0);
    bob.reset();
    alice.reset();
}

// "{port}" stands for the local port, which isn't known until the wait begins. Where a mapping
// exists the line shows the router's address and port instead, so those rows have no placeholder.
void PortMappingTest::theWaitSaysWhatTheRouterAnswered_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QString>("line");
    QTest::newRow("mapped") << "mapped" << false
                            << "Public address / port: 203.0.113.5 / 41000. Waiting for an "
                               "incoming call...";
    QTest::newRow("mapped, Greek") << "mapped" << true
                                   << "Δημόσια διεύθυνση / θύρα: 203.0.113.5 / 41000. Αναμονή για "
                                      "εισερχόμενη κλήση...";
    QTest::newRow("mapped to an IPv6 address")
        << "mapped6" << false
        << "Public address / port: 2001:db8::5 / 41000. Waiting for an incoming call...";
    // No answer is scripted for "none", and the mapper then acts as if no router were there. This
    // differs from "refused", where a router replies but declines, and the user gets a different
    // line.
    QTest::newRow("no router") << "none" << false
                               << "Local port: {port}. Waiting for an incoming call; no router "
                                  "answered to open the port.";
    QTest::newRow("no router, Greek")
        << "none" << true
        << "Τοπική θύρα: {port}. Αναμονή για εισερχόμενη κλήση· κανένας δρομολογητής δεν απάντησε "
           "για να ανοίξει την θύρα.";
    QTest::newRow("refused") << "refused" << false
                             << "Local port: {port}. Waiting for an incoming call; the router "
                                "refused to open the port.";
    QTest::newRow("refused, Greek") << "refused" << true
                                    << "Τοπική θύρα: {port}. Αναμονή για εισερχόμενη κλήση· ο "
                                       "δρομολογητής αρνήθηκε να ανοίξει την θύρα.";
}

void PortMappingTest::theWaitSaysWhatTheRouterAnswered() {
    QFETCH(QString, answer);
    QFETCH(bool, greek);
    QFETCH(QString, line);
    if (greek) {
        // Replaces the copy that init() started, because the language is read from the settings a
        // copy starts with.
        alice = std::make_unique<TestCopy>(greekSettings(QStringLiteral("Alice")));
        start(*alice);
        alice->portMapper.release();
    }
    // Answers have to be in place before the wait begins, since the wait is what sends the
    // request.
    if (answer == QLatin1String("mapped"))
        alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    if (answer == QLatin1String("mapped6"))
        alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("2001:db8::5"), 41000));
    if (answer == QLatin1String("refused"))
        alice->portMapper.answer(ScriptedPortMapper::refused());
    const int port = waitFromMenu(*alice);
    // replace() changes the line itself. The macro evaluates it again at each attempt, which does
    // no harm: the placeholder is gone after the first.
    QTRY_COMPARE(status(*alice), line.replace(QStringLiteral("{port}"), QString::number(port)));
    // The light and the wait are the same for every answer. Failing to open the port doesn't end
    // the wait, as callers on the local network can still get through.
    QCOMPARE(light(*alice), OleColors::Yellow);
    QVERIFY(alice->p().IsWaiting);
    QCOMPARE(alice->portMapper.requests().size(), 1);
    // The request carries the local port of the wait. The router may give out a different one,
    // here 41000.
    QCOMPARE(alice->portMapper.requests().front().port, port);
    // The prefix matches both "mapped" and "mapped6", the two answers that leave a mapping behind.
    QCOMPARE(alice->p().portMapping().current().has_value(), answer.startsWith(u"mapped"));
}

// The wait shows at once while the router has not answered, a call comes in and is taken, and
// the router's late answer leaves the call's status line alone.
void PortMappingTest::aSilentRouterNeitherDelaysTheWaitNorOverwritesACall() {
    // Held before the wait begins, so the request goes out but its answer stays pending until
    // release().
    alice->portMapper.hold();
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    const int port = waitFromMenu(*alice);
    // Compared without polling, because the wait has to show its local port at once.
    QCOMPARE(status(*alice),
             QStringLiteral("Local port: %1. Waiting for an incoming call...").arg(port));
    QCOMPARE(light(*alice), OleColors::Yellow);
    // Makes sure the router really has been asked. Otherwise the answer released later would not
    // be a late one.
    QTRY_COMPARE(alice->portMapper.adds(), 1);

    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    const QString active = status(*alice);
    QVERIFY(active.endsWith(QStringLiteral("Active connection.")));
    alice->portMapper.release();
    // The late answer has to be taken in before the status line is compared. Checked sooner, the
    // line would be unchanged simply because nothing had happened yet.
    QTRY_VERIFY(alice->p().portMapping().current().has_value());
    QCOMPARE(status(*alice), active);
}

// The first two endings are commands typed by Alice. "reject" isn't typed: it makes the test let
// Bob call and be turned away.
void PortMappingTest::theMappingIsRemovedWhenTheWaitEnds_data() {
    QTest::addColumn<QString>("ending");
    QTest::newRow("cancel") << "/cancel";
    QTest::newRow("call instead") << "/call";
    QTest::newRow("rejected call") << "reject";
}

void PortMappingTest::theMappingIsRemovedWhenTheWaitEnds() {
    QFETCH(QString, ending);
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    const int port = waitFromMenu(*alice);
    // The mapping must exist before the wait ends, or there would be nothing to remove.
    QTRY_COMPARE(alice->portMapper.mappedPorts(), QList<int>{41000});
    if (ending == QLatin1String("reject")) {
        alice->prompter.answer(Prompt::Answer::No);
        callFromMenu(*bob, port);
        QTRY_VERIFY(bob->p().IsCalling == false);
    } else if (ending == QLatin1String("/call")) {
        // Calling during a wait asks for confirmation first. cleanup() fails if this answer is
        // left over.
        alice->prompter.answer(Prompt::Answer::Yes);
        // The call goes to a port without a listener, so no chat comes of it and only the end of
        // the wait is tested.
        alice->enterLine(QStringLiteral("/call 127.0.0.1 %1").arg(closedPort()));
    } else {
        alice->enterLine(ending);
    }
    QVERIFY(!alice->p().IsWaiting);
    // The wait ends at once but the removal follows later, so it is polled for.
    QTRY_COMPARE(alice->portMapper.removals(), 1);
    QVERIFY(alice->portMapper.mappedPorts().isEmpty());
    QVERIFY(!alice->p().portMapping().current());
}

void PortMappingTest::theMappingLastsThroughTheChatAndIsLoggedThere() {
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    const int port = waitFromMenu(*alice);
    // The mapping is in place before Bob calls, so it is already known when the chat's log begins.
    QTRY_VERIFY(alice->p().portMapping().current().has_value());
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    // Taking the call ends the wait but keeps the mapping, since the chat still runs over the
    // mapped port.
    QCOMPARE(alice->portMapper.removals(), 0);
    const QString active = status(*alice);
    // The router's notice comes second, after the one for the connection. The stamps are taken off
    // because they depend on when the test runs.
    QCOMPARE(undated(logLines(*alice, QStringLiteral("Bob"))),
             (QStringList{QStringLiteral("***** ") + active,
                          QStringLiteral("***** Public address / port: 203.0.113.5 / 41000. "
                                         "Opened by the router.")}));
    // Bob asked no router, so his log has the connection's notice alone.
    QCOMPARE(logLines(*bob, QStringLiteral("Alice")).size(), 1);

    // The far side ends the chat, so the removal has to follow from the connection's end and not
    // from a command of Alice's.
    bob->enterLine(QStringLiteral("/close"));
    QTRY_VERIFY(!alice->p().IsConnected);
    QTRY_COMPARE(alice->portMapper.removals(), 1);
    QVERIFY(alice->portMapper.mappedPorts().isEmpty());
}

void PortMappingTest::theMappingIsRenewedBeforeItsLeaseEnds() {
    // The lease lasts two seconds. Three requests are the first one and two renewals, which take
    // less than four seconds if each comes before the lease runs out. The ten seconds allowed
    // below leave room for a slow machine.
    alice->portMapper.answer(
        ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000, std::chrono::seconds(2)));
    const int port = waitFromMenu(*alice);
    QTRY_COMPARE_WITH_TIMEOUT(alice->portMapper.adds(), 3, 10000);
    // A renewal is another request to add, for the same local port. A removal in between would
    // close the port for a moment to someone calling.
    for (const Request& request : alice->portMapper.requests()) {
        QCOMPARE(request.kind, Request::Kind::Add);
        QCOMPARE(request.port, port);
    }
    // Three requests, yet one mapping: a renewal replaces the old one and doesn't add to it.
    QCOMPARE(alice->portMapper.mappedPorts(), QList<int>{41000});
    QVERIFY(alice->p().IsWaiting);
}

// Covers both ways a copy can end: through Unload(), and by being destroyed without it.
void PortMappingTest::theMappingIsRemovedWhenTheCopyEnds_data() {
    QTest::addColumn<bool>("unloaded");
    QTest::newRow("the window is unloaded") << true;
    QTest::newRow("the copy goes without an unload") << false;
}

void PortMappingTest::theMappingIsRemovedWhenTheCopyEnds() {
    QFETCH(bool, unloaded);
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    waitFromMenu(*alice);
    QTRY_COMPARE(alice->portMapper.mappedPorts(), QList<int>{41000});
    // The copied mapper shares its record with the original, so it can still be asked about
    // removals after Alice is gone.
    const ScriptedPortMapper router = alice->portMapper;
    if (unloaded) {
        alice->p().Unload();
        QTRY_COMPARE(router.removals(), 1);
    }
    alice.reset();
    // Still one after an unload, so destruction doesn't remove the mapping twice. Without an
    // unload, destruction has to do it before it returns, which is why nothing is polled here.
    QCOMPARE(router.removals(), 1);
    QVERIFY(router.mappedPorts().isEmpty());
}

void PortMappingTest::aNewWaitReplacesTheMappingOfTheLast() {
    // Answers are used in the order they are given: 41000 goes to the first wait and 41001 to the
    // second.
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41001));
    const int first = waitFromMenu(*alice);
    QTRY_COMPARE(alice->portMapper.mappedPorts(), QList<int>{41000});
    // Starting a new wait during another asks for confirmation, as a call does.
    alice->prompter.answer(Prompt::Answer::Yes);
    alice->enterLine(QStringLiteral("/wait"));
    const int second = alice->p().LocalPort;
    // The new wait listens on another local port, so the old mapping would lead nowhere and can't
    // be kept.
    QVERIFY(second != first);
    QTRY_COMPARE(alice->portMapper.mappedPorts(), QList<int>{41001});
    // The three are add, remove, add. The old mapping goes before the new one is asked for.
    QCOMPARE(alice->portMapper.requests().size(), 3);
    QCOMPARE(alice->portMapper.requests().at(1).kind, Request::Kind::Remove);
    // A removal names the router's port, 41000, and not the local port that the request to add
    // carried.
    QCOMPARE(alice->portMapper.requests().at(1).port, 41000);
    QTRY_COMPARE(status(*alice), QStringLiteral("Public address / port: 203.0.113.5 / 41001. "
                                                "Waiting for an incoming call..."));
}

void PortMappingTest::withoutTheSettingNoRouterIsAsked_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("no such key") << QString();
    QTest::newRow("turned off") << QStringLiteral("PortMapping=False\n");
}

// The wait, its status line, the chat and its log are as they were before the router was asked.
void PortMappingTest::withoutTheSettingNoRouterIsAsked() {
    QFETCH(QString, line);
    // Built from the plain settings, since Alice's copy from init() has the mapping turned on. The
    // first row adds an empty string and so leaves the settings as they are.
    alice = std::make_unique<TestCopy>(
        settings(QStringLiteral("Alice"), true)
            .replace(QStringLiteral("[General]\n"), QStringLiteral("[General]\n") + line));
    start(*alice);
    alice->portMapper.release();
    QVERIFY(!alice->p().MapPort);
    QVERIFY(!alice->f().mnuCommPortMapping->isChecked());
    // Scripted although nobody should ask for it. If a request did go out, the public address
    // would show in the status line.
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    const int port = waitFromMenu(*alice);
    QCOMPARE(status(*alice),
             QStringLiteral("Local port: %1. Waiting for an incoming call...").arg(port));
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    // Checked after the chat has begun, so the count covers the wait and the call as well.
    QCOMPARE(alice->portMapper.requests().size(), 0);
    QCOMPARE(logLines(*alice, QStringLiteral("Bob")).size(), 1);
    // A missing key stays missing. Running the program doesn't write the default into the user's
    // settings.
    QCOMPARE(alice->setting(QStringLiteral("General"), QStringLiteral("PortMapping")),
             line.isEmpty() ? std::nullopt : std::optional(QStringLiteral("False")));
}

// Empty keywords stand for the menu item, as in the rows of the notification tests.
void PortMappingTest::theItemAndItsKeywordsTurnTheMappingOnAndOff_data() {
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::newRow("the item") << QString() << QString();
    QTest::newRow("English keywords") << "/portmap"
                                      << "/notportmap";
    QTest::newRow("Greek keywords") << "/άνοιγμαθύρας"
                                    << "/όχιάνοιγμαθύρας";
}

// Each change is in the settings file at once; a copy started afterwards reads it back.
void PortMappingTest::theItemAndItsKeywordsTurnTheMappingOnAndOff() {
    QFETCH(QString, on);
    QFETCH(QString, off);
    // A third copy, because Alice already has the mapping turned on. Carol's settings lack the
    // key, so she starts with it off.
    TestCopy carol(settings(QStringLiteral("Carol")));
    start(carol);
    carol.portMapper.release();
    QAction& item = *carol.f().mnuCommPortMapping;
    // The menu item flips the state, while a keyword names the state wanted. Both give the same
    // result here because the test alternates between on and off.
    const auto turn = [&](const QString& keyword) {
        if (keyword.isEmpty())
            item.trigger();
        else
            carol.enterLine(keyword);
    };
    turn(on);
    QVERIFY(carol.p().MapPort);
    QVERIFY(item.isChecked());
    QCOMPARE(carol.setting(QStringLiteral("General"), QStringLiteral("PortMapping")),
             QStringLiteral("True"));
    carol.portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    const int port = waitFromMenu(carol);
    QTRY_COMPARE(status(carol), QStringLiteral("Public address / port: 203.0.113.5 / 41000. "
                                               "Waiting for an incoming call..."));
    QCOMPARE(carol.portMapper.requests().front().port, port);
    // The wait is ended and its mapping removed before the option is turned off, so the removal
    // can't be put down to the option.
    carol.enterLine(QStringLiteral("/cancel"));
    QTRY_COMPARE(carol.portMapper.removals(), 1);

    turn(off);
    QVERIFY(!carol.p().MapPort);
    QVERIFY(!item.isChecked());
    QCOMPARE(carol.setting(QStringLiteral("General"), QStringLiteral("PortMapping")),
             QStringLiteral("False"));
    waitFromMenu(carol);
    // The one request is that of the first wait. The second wait adds none.
    QCOMPARE(carol.portMapper.adds(), 1);
    // cleanup() knows only Alice and Bob, so Carol's prompts are checked here.
    QVERIFY(carol.prompter.allAnswered());
}

void PortMappingTest::turningTheMappingOnDuringAWaitAsksAtOnce() {
    // Alice starts with the mapping on, so it is turned off first to get a wait that asked
    // nothing.
    alice->enterLine(QStringLiteral("/notportmap"));
    const int port = waitFromMenu(*alice);
    QCOMPARE(alice->portMapper.requests().size(), 0);
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    alice->f().mnuCommPortMapping->trigger();
    QTRY_COMPARE(status(*alice), QStringLiteral("Public address / port: 203.0.113.5 / 41000. "
                                                "Waiting for an incoming call..."));
    QCOMPARE(alice->portMapper.requests().size(), 1);
    // The request carries the port of the wait already running, so the wait wasn't started anew.
    QCOMPARE(alice->portMapper.requests().front().port, port);
    QVERIFY(alice->p().IsWaiting);
}

// The router's answer, also one that comes late, no longer shows once the mapping is off.
void PortMappingTest::turningTheMappingOffDuringAWaitRemovesIt() {
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    const int port = waitFromMenu(*alice);
    QTRY_COMPARE(alice->portMapper.mappedPorts(), QList<int>{41000});
    // The mapper's record can be ahead of the window, so the status line is waited for separately.
    QTRY_VERIFY(status(*alice).startsWith(QStringLiteral("Public address")));
    alice->enterLine(QStringLiteral("/notportmap"));
    const QString plain =
        QStringLiteral("Local port: %1. Waiting for an incoming call...").arg(port);
    // The line goes back to the local port at once, without waiting for the router to confirm the
    // removal.
    QCOMPARE(status(*alice), plain);
    QTRY_COMPARE(alice->portMapper.removals(), 1);
    QVERIFY(!alice->p().portMapping().current());

    // In the second half the option is turned off between the request and its answer.
    alice->portMapper.hold();
    alice->portMapper.answer(ScriptedPortMapper::mapped(QStringLiteral("203.0.113.5"), 41000));
    alice->enterLine(QStringLiteral("/portmap"));
    // The request has to be on its way before the option is turned off, or there would be no late
    // answer to test.
    QTRY_COMPARE(alice->portMapper.adds(), 2);
    alice->enterLine(QStringLiteral("/notportmap"));
    alice->portMapper.release();
    // The router grants the mapping after it is no longer wanted. It has to be removed all the
    // same, or the port would stay open on the router.
    QTRY_COMPARE(alice->portMapper.removals(), 2);
    QCOMPARE(status(*alice), plain);
    QVERIFY(alice->p().IsWaiting);
}

QTEST_MAIN(PortMappingTest)
#include "port_mapping_test.moc"
