// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/peer_notifications.h"

#include "file_content.h"
#include "two_copies.h"

#include <QApplication>

using namespace TwoCopies;
using PeerNotifications::Situation;

namespace {

// The peer's address for the tests of long messages. They give a nickname too, so it doesn't
// appear in what they compare.
const QString Local = QStringLiteral("127.0.0.1");

// Makes the other copy's window the active one, so that this copy is behind it.
void putInFront(TestCopy& copy) {
    copy.f().activateWindow();
    // The window system activates a window in its own time. Without the wait a message could
    // arrive while the other window still counts as the active one.
    QVERIFY(QTest::qWaitForWindowActive(&copy.f()));
}

// Fills in the English button label. Expected values in Greek are built in full, since their label
// differs.
DesktopNotification notification(const QString& summary, const QString& body) {
    return {summary, body, QStringLiteral("Show")};
}

} // namespace

// Checks the notifications at two levels. The table and the test of long messages call the
// PeerNotifications functions directly. The other tests run two copies that talk over the local
// host and look at what each copy's scripted notifier recorded: notifications shown, windows
// alerted and withdrawals.
class PeerNotificationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whatTheDesktopIsTold_data();
    void whatTheDesktopIsTold();
    void longMessagesAreCutWithoutSplittingACharacter();

    void incomingCallBehindAnotherWindow();
    void incomingCallInFrontTellsNothing();
    void messagesBehindAnotherWindow();
    void messagesInFrontTellNothing();
    void hiddenTextSaysOnlyThatAMessageCame_data();
    void hiddenTextSaysOnlyThatAMessageCame();
    void clickBringsBackAMinimisedWindow();

private:
    void connectPair();

    std::unique_ptr<TestCopy> alice;
    std::unique_ptr<TestCopy> bob;
};

// Both copies start for every test and every data row, also for those that only call the
// functions, so no recorded notification carries over.
void PeerNotificationsTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice")));
    bob = std::make_unique<TestCopy>(settings(QStringLiteral("Bob")));
    start(*alice);
    start(*bob);
}

void PeerNotificationsTest::cleanup() {
    QVERIFY(alice->prompter.allAnswered());
    QVERIFY(bob->prompter.allAnswered());
    bob.reset();
    alice.reset();
}

// Alice waits, Bob calls, Alice accepts; Bob's window ends up in front.
void PeerNotificationsTest::connectPair() {
    const int port = waitFromMenu(*alice);
    // The answer has to be queued before Bob calls, because the question is put as soon as the
    // call arrives.
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    // The two ends learn of the connection at different moments, so both are waited for.
    QTRY_VERIFY(alice->p().IsConnected && bob->p().IsConnected);
    putInFront(*bob);
    // The incoming call may itself have been announced and alerted. Clearing both lists lets the
    // tests count messages from zero. The withdrawals aren't reset.
    alice->notifier.shown.clear();
    alice->notifier.alerted.clear();
}

// A row describes either a call or a message. Calls leave the nickname and the text empty because
// forIncomingCall takes neither. An empty optional as the expected value means that the desktop is
// told nothing.
void PeerNotificationsTest::whatTheDesktopIsTold_data() {
    QTest::addColumn<bool>("call");
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("nickname");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<DesktopNotification>>("expected");

    // The three flags are, in order: the window is in front, the language is Greek, the message's
    // text may be shown.
    const Situation behind{false, false, true};
    const Situation behindGreek{false, true, true};
    const Situation hidden{false, false, false};
    const Situation hiddenGreek{false, true, false};
    const Situation inFront{true, false, true};
    const DesktopNotification greekCall{QStringLiteral("Εισερχόμενη κλήση από 192.0.2.7"),
                                        QStringLiteral("Θα την αποδεχθείτε;"),
                                        QStringLiteral("Εμφάνιση")};
    QTest::newRow("call") << true << behind << QString() << QString()
                          << std::optional(
                                 notification(QStringLiteral("Incoming call from 192.0.2.7"),
                                              QStringLiteral("Will you accept it?")));
    QTest::newRow("call in Greek")
        << true << behindGreek << QString() << QString() << std::optional(greekCall);
    QTest::newRow("call in front")
        << true << inFront << QString() << QString() << std::optional<DesktopNotification>();
    // Markup in the text is expected back unchanged. Nothing is escaped at this level.
    QTest::newRow("message") << false << behind << QStringLiteral("Bob")
                             << QStringLiteral("Hello <b>&amp;</b>")
                             << std::optional(notification(QStringLiteral("Bob"),
                                                           QStringLiteral("Hello <b>&amp;</b>")));
    // CR LF is turned into a single LF, so the two lines reach the desktop without a stray
    // carriage return.
    QTest::newRow("message of two lines")
        << false << behind << QStringLiteral("Bob") << QStringLiteral("one\r\ntwo")
        << std::optional(notification(QStringLiteral("Bob"), QStringLiteral("one\ntwo")));
    // With no nickname known, the peer's address takes its place as the summary.
    QTest::newRow("message without a nickname")
        << false << behind << QString() << QStringLiteral("Hi")
        << std::optional(notification(QStringLiteral("192.0.2.7"), QStringLiteral("Hi")));
    // An empty text gets the same general wording as a hidden one, so the notification never has
    // an empty body.
    QTest::newRow("message without text")
        << false << behind << QStringLiteral("Bob") << QString()
        << std::optional(notification(QStringLiteral("Bob"), QStringLiteral("New message.")));
    // Hiding affects the body alone. The nickname still says who wrote.
    QTest::newRow("message hidden")
        << false << hidden << QStringLiteral("Bob") << QStringLiteral("secret")
        << std::optional(notification(QStringLiteral("Bob"), QStringLiteral("New message.")));
    QTest::newRow("message hidden in Greek")
        << false << hiddenGreek << QStringLiteral("Bob") << QStringLiteral("secret")
        << std::optional(DesktopNotification{QStringLiteral("Bob"), QStringLiteral("Νέο μήνυμα."),
                                             QStringLiteral("Εμφάνιση")});
    QTest::newRow("message in front")
        << false << inFront << QStringLiteral("Bob") << QStringLiteral("Hi")
        << std::optional<DesktopNotification>();
}

void PeerNotificationsTest::whatTheDesktopIsTold() {
    QFETCH(bool, call);
    QFETCH(Situation, situation);
    QFETCH(QString, nickname);
    QFETCH(QString, text);
    QFETCH(std::optional<DesktopNotification>, expected);
    const QString address = QStringLiteral("192.0.2.7");
    const std::optional<DesktopNotification> told =
        call ? PeerNotifications::forIncomingCall(situation, address)
             : PeerNotifications::forMessage(situation, nickname, address, text);
    // Presence is compared first. After that both are set or both are empty, and the early return
    // keeps the empty ones from being dereferenced.
    QCOMPARE(told.has_value(), expected.has_value());
    if (!told)
        return;
    QCOMPARE(told->summary, expected->summary);
    QCOMPARE(told->body, expected->body);
    QCOMPARE(told->openLabel, expected->openLabel);
}

// The limit is counted in UTF-16 units and includes the ellipsis, so a shortened body is never
// longer than MaxBodyLength.
void PeerNotificationsTest::longMessagesAreCutWithoutSplittingACharacter() {
    const Situation behind{false, false, true};
    const qsizetype max = PeerNotifications::MaxBodyLength;
    // Exactly at the limit, so nothing is cut. An ellipsis here would mean the comparison is off
    // by one.
    const QString exact(max, QLatin1Char('a'));
    QCOMPARE(PeerNotifications::forMessage(behind, QStringLiteral("Bob"), Local, exact)->body,
             exact);
    const QString longer = exact + QLatin1Char('b');
    // One unit over the limit: max - 1 letters are kept and the ellipsis fills the last place,
    // giving max units again.
    QCOMPARE(PeerNotifications::forMessage(behind, QStringLiteral("Bob"), Local, longer)->body,
             QString(max - 1, QLatin1Char('a')) + QChar(0x2026));
    // An emoji (two UTF-16 units) right where the cut falls is left out whole.
    const QString emoji =
        QString(max - 2, QLatin1Char('a')) + QStringLiteral("\U0001F600") + QStringLiteral("tail");
    // Keeping max - 1 units would end on the first half of the emoji, which sits at index max - 2.
    // The cut moves back by one, so the result is max - 2 letters and the ellipsis, one unit under
    // the limit.
    QCOMPARE(PeerNotifications::forMessage(behind, QStringLiteral("Bob"), Local, emoji)->body,
             QString(max - 2, QLatin1Char('a')) + QChar(0x2026));
}

void PeerNotificationsTest::incomingCallBehindAnotherWindow() {
    putInFront(*bob);
    const int port = waitFromMenu(*alice);
    // An optional tells a question that was never asked from one asked with no notification on
    // show.
    std::optional<QList<DesktopNotification>> whileAsked;
    // Starts at -1 because 0 is the value expected later. A hook that never ran can't pass for a
    // right answer.
    int withdrawnWhileAsked = -1;
    // Runs while the question is open. The list and the count have to be taken here, since
    // answering the question changes the count.
    alice->prompter.whenShown = [&](const ScriptedPrompter::Record&) {
        whileAsked = alice->notifier.shown;
        withdrawnWhileAsked = alice->notifier.withdrawals;
    };
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
    QTRY_VERIFY(alice->p().IsConnected);
    QVERIFY(whileAsked);
    QCOMPARE(*whileAsked, QList{notification(QStringLiteral("Incoming call from 127.0.0.1"),
                                             QStringLiteral("Will you accept it?"))});
    // The alert is for Alice's main window and comes once for the call.
    QCOMPARE(alice->notifier.alerted, QList<QWidget*>{&alice->f()});
    // Answered, the question's notification is taken away.
    QCOMPARE(withdrawnWhileAsked, 0);
    // Exactly one withdrawal, and it came after the question was shown.
    QCOMPARE(alice->notifier.withdrawals, 1);
    // The caller isn't notified of the call he makes himself.
    QVERIFY(bob->notifier.shown.isEmpty());
}

void PeerNotificationsTest::incomingCallInFrontTellsNothing() {
    putInFront(*alice);
    const int port = waitFromMenu(*alice);
    alice->prompter.answer(Prompt::Answer::No);
    callFromMenu(*bob, port);
    // The rejection reaching Bob shows that Alice's side has finished with the call, so the empty
    // lists below are final.
    QTRY_VERIFY(!bob->p().IsCalling);
    // The question was still put. Being in front silences the notification, not the call.
    QCOMPARE(alice->prompter.records().size(), std::size_t(1));
    QVERIFY(alice->notifier.shown.isEmpty());
    QVERIFY(alice->notifier.alerted.isEmpty());
}

void PeerNotificationsTest::messagesBehindAnotherWindow() {
    connectPair();
    bob->enterLine(QStringLiteral("Hello Alice"));
    // Waiting for the first before sending the second keeps the order of the list certain.
    QTRY_COMPARE(alice->notifier.shown.size(), 1);
    bob->enterLine(QStringLiteral("/me waves"));
    QTRY_COMPARE(alice->notifier.shown.size(), 2);
    // An action line is announced as it reads in the chat, with the nickname in place of the
    // command. The outer parentheses keep the macro from splitting its argument at the commas
    // inside the braces.
    QCOMPARE(alice->notifier.shown,
             (QList{notification(QStringLiteral("Bob"), QStringLiteral("Hello Alice")),
                    notification(QStringLiteral("Bob"), QStringLiteral("Bob waves"))}));
    // Every message alerts the window anew, so it is listed twice.
    QCOMPARE(alice->notifier.alerted, (QList<QWidget*>{&alice->f(), &alice->f()}));
    // Bob's own lines tell Bob nothing, and a nickname change is no message.
    bob->enterLine(QStringLiteral("/nick Bobby"));
    // Once the new nickname is known, the change has been dealt with, and a notification for it
    // would already be in the list.
    QTRY_COMPARE(alice->p().RemoteNickname, QStringLiteral("Bobby"));
    QCOMPARE(alice->notifier.shown.size(), 2);
    QVERIFY(bob->notifier.shown.isEmpty());
}

void PeerNotificationsTest::messagesInFrontTellNothing() {
    connectPair();
    putInFront(*alice);
    bob->enterLine(QStringLiteral("Hello Alice"));
    // The line in the window proves that the message has arrived. Without this wait the empty
    // lists could just mean that it was still on its way.
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>Hello Alice"));
    QVERIFY(alice->notifier.shown.isEmpty());
    QVERIFY(alice->notifier.alerted.isEmpty());
}

// The keywords for turning the text on are in capitals, so the rows also check that case is
// ignored, accented Greek letters included. Empty keywords stand for the menu item.
void PeerNotificationsTest::hiddenTextSaysOnlyThatAMessageCame_data() {
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    QTest::newRow("English keywords")
        << QStringLiteral("/notnotifytext") << QStringLiteral("/NOTIFYTEXT");
    QTest::newRow("Greek keywords")
        << QStringLiteral("/όχικείμενοειδοποιήσεων") << QStringLiteral("/ΚΕΊΜΕΝΟΕΙΔΟΠΟΙΉΣΕΩΝ");
    QTest::newRow("menu item") << QString() << QString();
}

// The choice is the item's mark and a line of the settings file, and a message's notification
// follows it from the next message on.
void PeerNotificationsTest::hiddenTextSaysOnlyThatAMessageCame() {
    QFETCH(QString, off);
    QFETCH(QString, on);
    // The menu item has no separate on and off: triggering it flips the mark. The test therefore
    // checks the mark before and after each choice.
    const auto choose = [&](const QString& keyword) {
        if (keyword.isEmpty())
            alice->f().mnuToolsNotificationText->trigger();
        else
            alice->enterLine(keyword);
    };
    connectPair();
    QVERIFY(alice->f().mnuToolsNotificationText->isChecked());
    choose(off);
    QVERIFY(!alice->f().mnuToolsNotificationText->isChecked());
    // Read straight after the choice, with no wait and no exit of the program, so the setting has
    // to be saved at once.
    QVERIFY(contentOf(alice->settingsPath()).contains("NotificationText=False"));
    // Alice's window has to be behind for a message to be announced at all, so Bob's is brought
    // forward again after the step in hers.
    putInFront(*bob);
    bob->enterLine(QStringLiteral("my secret"));
    QTRY_COMPARE(alice->notifier.shown.size(), 1);
    QCOMPARE(alice->notifier.shown.front(),
             notification(QStringLiteral("Bob"), QStringLiteral("New message.")));

    choose(on);
    QVERIFY(alice->f().mnuToolsNotificationText->isChecked());
    QVERIFY(contentOf(alice->settingsPath()).contains("NotificationText=True"));
    putInFront(*bob);
    bob->enterLine(QStringLiteral("no secret"));
    // The list isn't cleared in between. The first notification keeps its hidden text, and the new
    // one is at the back.
    QTRY_COMPARE(alice->notifier.shown.size(), 2);
    QCOMPARE(alice->notifier.shown.back(),
             notification(QStringLiteral("Bob"), QStringLiteral("no secret")));
}

// The click comes without a call or a message before it, so this tests nothing but the handling of
// the window. It has to be restored and activated as well, since a restored window could still lie
// behind Bob's.
void PeerNotificationsTest::clickBringsBackAMinimisedWindow() {
    putInFront(*bob);
    alice->f().showMinimized();
    QVERIFY(alice->f().isMinimized());
    alice->notifier.click();
    QVERIFY(!alice->f().isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&alice->f()));
}

QTEST_MAIN(PeerNotificationsTest)
#include "peer_notifications_test.moc"
