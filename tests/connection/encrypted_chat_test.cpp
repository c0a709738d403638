// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/encryption.h"
#include "connection/known_peers.h"
#include "platform/arriving_caller.h"
#include "platform/safety_number.h"
#include "platform/tls_setup.h"
#include "relays.h"
#include "two_copies.h"

#include <QRegularExpression>
#include <QSslSocket>
#include <QTcpServer>

#include <sys/stat.h>

using namespace TwoCopies;

namespace {

// A word that appears nowhere else: found on the wire, it went in the clear.
const QString Word = QStringLiteral("xylophonequartz");

QString lightTip(TestCopy& copy) {
    return copy.f().shpStatus->toolTip();
}

// The safety number the light shows, empty when it shows none.
QString shownNumber(TestCopy& copy) {
    // Twelve groups of five digits with single spaces between them, 71 characters, anchored to the
    // end of the tip. The end anchor lets the same pattern read the English and the Greek tip,
    // whose leading words differ.
    static const QRegularExpression number(QStringLiteral("(\\d{5}( \\d{5}){11})$"));
    // Group 1 is the whole number; group 2 would give just the last repetition with its leading
    // space. Without a match captured() returns a null string, which the tests check with
    // isEmpty().
    return number.match(lightTip(copy)).captured(1);
}

// Gives the permission bits, or 0 when the file can't be read, so that a file that is absent fails
// a comparison with 0600.
mode_t modeOf(const QString& path) {
    // The word struct is needed: stat is also the name of the function called below.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // st_mode carries the file type as well: a regular file of mode 0600 reads 0100600, and the
    // mask leaves 0600.
    return status.st_mode & 07777;
}

// Searches the whole dialogue, so that a fragment in the middle of any line is found too, which
// lastLine() would miss.
bool dialogueHas(TestCopy& copy, const QString& text) {
    return copy.f().rtbData->Text().contains(text);
}

} // namespace

class EncryptedChatTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a test with its rows by name alone: the function ending in _data must be
    // renamed together with its test, or the QFETCH in the test finds no data.
    void theFourSettings_data();
    void theFourSettings();
    void bothSidesShowAndLogTheSameSafetyNumber();
    void aChangedByteEndsTheChatAndShowsNothingOfIt();
    void aManInTheMiddleShowsOtherNumbersAndAKnownPeerIsWarned_data();
    void aManInTheMiddleShowsOtherNumbersAndAKnownPeerIsWarned();
    void theQuestionTellsAKnownKey();
    void aNicknameTakenDuringTheChatIsCheckedToo_data();
    void aNicknameTakenDuringTheChatIsCheckedToo();
    void aPeerThatAnswersInTheClearDoesNotAcceptEncryptedCalls();
    void aPeerOfAnOlderTlsIsTurnedAwayAndTheCopyIsIdle_data();
    void aPeerOfAnOlderTlsIsTurnedAwayAndTheCopyIsIdle();
    void aChangedKeyIsAskedAboutBeforeAnythingOfTheChatShows_data();
    void aChangedKeyIsAskedAboutBeforeAnythingOfTheChatShows();
    void theKeysAreKeptForTheirOwnerOnly();
    void aChatInTheClearMakesNoKey();
    void theSettingGoesByMenuCommandsAndFile_data();
    void theSettingGoesByMenuCommandsAndFile();
    void theSafetyNumberCommandWritesANotice();
    void theSafetyNumberIsToldInGreekToo();

private:
    // Alice waits, Bob calls Alice through the relay's port; Alice accepts.
    void callThrough(quint16 port);
    bool bothConnected();

    std::unique_ptr<TestCopy> alice;
    std::unique_ptr<TestCopy> bob;
};

// The second argument of settings() turns logging on, which the tests that read logLines() depend
// on.
void EncryptedChatTest::init() {
    alice = std::make_unique<TestCopy>(settings(QStringLiteral("Alice"), true));
    bob = std::make_unique<TestCopy>(settings(QStringLiteral("Bob"), true));
    start(*alice);
    start(*bob);
}

void EncryptedChatTest::cleanup() {
    // An answer still queued here means that a question the test counted on was not asked. That is
    // why the tests queue an answer just where a question is due.
    QVERIFY(alice->prompter.allAnswered());
    QVERIFY(bob->prompter.allAnswered());
    bob.reset();
    alice.reset();
}

// The port may also be Alice's own, as in callThrough(quint16(waitFromMenu(*alice))): the argument
// is evaluated first, so she is waiting before the call goes out. The answer is queued before the
// call so that it is there when her question comes up.
void EncryptedChatTest::callThrough(quint16 port) {
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, port);
}

bool EncryptedChatTest::bothConnected() {
    // Returns as soon as both are connected at the same moment, and false after ten seconds, so
    // callers wrap it in QVERIFY to stop there.
    return QTest::qWaitFor([&] { return alice->p().IsConnected && bob->p().IsConnected; }, 10000);
}

// Where a chat comes about, the caller's setting alone decides whether it is encrypted. The
// waiting side's setting decides whether a call in the clear is taken at all, which makes one of
// the four combinations end without a chat.
void EncryptedChatTest::theFourSettings_data() {
    QTest::addColumn<bool>("callerEncrypts");
    QTest::addColumn<bool>("waiterEncrypts");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("neither: in the clear, as ever") << false << false << false;
    QTest::newRow("the caller only: encrypted") << true << false << true;
    QTest::newRow("the waiting side only: the caller is turned away") << false << true << false;
    QTest::newRow("both: encrypted") << true << true << true;
}

void EncryptedChatTest::theFourSettings() {
    QFETCH(bool, callerEncrypts);
    QFETCH(bool, waiterEncrypts);
    QFETCH(bool, encrypted);
    Encryption::setEncryptCalls(bob->p(), callerEncrypts);
    Encryption::setEncryptCalls(alice->p(), waiterEncrypts);
    // The relay sits between the two and keeps the bytes of both directions, so that the test can
    // look at what really crossed the wire.
    TcpRelay relay(quint16(waitFromMenu(*alice)));
    const bool turnedAway = waiterEncrypts && !callerEncrypts;
    if (turnedAway) {
        // Not callThrough(): it would queue a Yes for a question that isn't asked here, and
        // cleanup() would fail on the unused answer.
        callFromMenu(*bob, relay.port());
        QTRY_COMPARE(status(*alice),
                     QStringLiteral("Remote computer IP address / Local port: 127.0.0.1 / %1. You "
                                    "take encrypted calls only: a call in the clear was turned "
                                    "away.")
                         .arg(alice->p().LocalPort));
        QCOMPARE(light(*alice), OleColors::Red);
        // Waiting from the menu leaves no record, so an empty list means that Alice was not asked
        // about the call.
        QVERIFY(alice->prompter.records().empty());
        // Bob's line names the relay's port, since that is the one he dialled; Alice's line above
        // names the port she waits on.
        QTRY_COMPARE(status(*bob),
                     QStringLiteral("Remote computer / port: 127.0.0.1 / %1. A connection could "
                                    "NOT be established.")
                         .arg(relay.port()));
        QCOMPARE(light(*bob), OleColors::Red);
        return;
    }
    callThrough(relay.port());
    QVERIFY(bothConnected());
    // The first record is the question about the call, because the wait before it leaves none.
    // Records pile up over a test, so one with a second call has to clear them before it reads
    // front() again.
    const QString question = alice->prompter.records().front().text;
    QCOMPARE(question.contains(QStringLiteral("The call is encrypted")), encrypted);
    bob->enterLine(Word + QStringLiteral(" from Bob"));
    alice->enterLine(Word + QStringLiteral(" from Alice"));
    // The two lines cross on the way and may show in a different order on each screen, so each is
    // looked for anywhere in the dialogue and not as the last line.
    QTRY_VERIFY(dialogueLines(*alice).contains(QStringLiteral("<Bob>") + Word +
                                               QStringLiteral(" from Bob")));
    QTRY_VERIFY(dialogueLines(*bob).contains(QStringLiteral("<Alice>") + Word +
                                             QStringLiteral(" from Alice")));
    bob->enterLine(QStringLiteral("/me waves"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral(" Bob waves"));
    const QByteArray wire = relay.fromCaller + relay.fromWaiter;
    // Checked both ways: the word must be found in the clear and must be absent when encrypted.
    // The rows in the clear prove that the relay does see the text, without which its absence
    // would show nothing.
    QCOMPARE(wire.contains(Word.toLatin1()), !encrypted);
    QCOMPARE(wire.contains("Parlavox-2000"), !encrypted);
    QCOMPARE(shownNumber(*alice).isEmpty(), !encrypted);
    // In the clear this compares two empty strings; the check before it makes sure that there is a
    // number to compare in the encrypted rows.
    QCOMPARE(shownNumber(*bob), shownNumber(*alice));
    // Counted as in the clear: what the program sent, not what TLS made of it.
    QVERIFY(bob->f().lblBytesSent->Tag.toInt() > Word.size());
    // The counters can be compared without waiting, since the last line sent each way has already
    // been seen on the other screen: " Bob waves" on Alice's, Alice's own line on Bob's.
    QCOMPARE(alice->f().lblBytesReceived->Tag, bob->f().lblBytesSent->Tag);
    QCOMPARE(bob->f().lblBytesReceived->Tag, alice->f().lblBytesSent->Tag);
}

void EncryptedChatTest::bothSidesShowAndLogTheSameSafetyNumber() {
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    const QString number = shownNumber(*alice);
    // Needed before the comparisons that follow: an empty number would make them and the
    // endsWith() checks pass with nothing shown.
    QVERIFY(!number.isEmpty());
    QCOMPARE(shownNumber(*bob), number);
    // Compares the whole tip, because shownNumber() looks at the end of it and would accept any
    // words in front.
    QCOMPARE(lightTip(*alice), QStringLiteral("Encrypted chat. Safety number: ") + number);
    // The first entry logged for a peer is the notice of the connection, which carries the number.
    const QString notice = logLines(*alice, QStringLiteral("Bob")).first();
    QVERIFY2(
        notice.endsWith(QStringLiteral("Active connection. Encrypted; safety number: ") + number),
        qPrintable(notice));
    QVERIFY(logLines(*bob, QStringLiteral("Alice")).first().endsWith(number));
    // Once the chat is over the light says no more than its colours.
    bob->f().mnuCommClose->trigger();
    QTRY_VERIFY(!alice->p().IsConnected);
    QCOMPARE(lightTip(*alice), QString());
    QCOMPARE(lightTip(*bob), QString());
}

void EncryptedChatTest::aChangedByteEndsTheChatAndShowsNothingOfIt() {
    Encryption::setEncryptCalls(bob->p(), true);
    TcpRelay relay(quint16(waitFromMenu(*alice)));
    callThrough(relay.port());
    QVERIFY(bothConnected());
    // A line that arrives unharmed shows that the relay passes data on, and gives the dialogue a
    // known last line to compare with after the change.
    bob->enterLine(QStringLiteral("first"));
    QTRY_COMPARE(lastLine(*alice), QStringLiteral("<Bob>first"));
    // Set to zero so that the count below is of the disconnection alone and not of anything that
    // beeped while the call was made.
    alice->prompter.beeps = 0;

    // Asked for before the line is entered, so that it strikes the data carrying the word. The end
    // of an encrypted TLS 1.3 record is part of its authentication tag: one changed byte there
    // makes the whole record fail, and none of its text is released.
    relay.flipLastByteOfNext(TcpRelay::Direction::FromCaller);
    bob->enterLine(Word);
    QTRY_VERIFY(!alice->p().IsConnected);
    // Makes sure that the chat ended after the relay had changed a byte and not for some other
    // reason.
    QVERIFY(relay.flipped());
    QCOMPARE(status(*alice),
             QStringLiteral("Remote computer IP address / port: 127.0.0.1 / %1. Disconnected: the "
                            "data received had been altered on the way and was not shown.")
                 .arg(alice->p().RemotePort));
    QCOMPARE(light(*alice), OleColors::Red);
    QCOMPARE(alice->prompter.beeps, 1);
    // The refused text left no line behind, whole or in part, and the reason went to the status
    // line and the log rather than into the dialogue.
    QCOMPARE(lastLine(*alice), QStringLiteral("<Bob>first"));
    QVERIFY(!dialogueHas(*alice, Word));
    QVERIFY(logLines(*alice, QStringLiteral("Bob"))
                .last()
                .endsWith(QStringLiteral("altered on the way and was not shown.")));
    // The other side sees the chat end.
    QTRY_VERIFY(!bob->p().IsConnected);
}

void EncryptedChatTest::aManInTheMiddleShowsOtherNumbersAndAKnownPeerIsWarned_data() {
    QTest::addColumn<Prompt::Answer>("answer");
    QTest::newRow("the people go on") << Prompt::Answer::Yes;
    QTest::newRow("the people stop") << Prompt::Answer::No;
}

void EncryptedChatTest::aManInTheMiddleShowsOtherNumbersAndAKnownPeerIsWarned() {
    QFETCH(Prompt::Answer, answer);
    // A first chat without anyone between: each side keeps the other's key.
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    const QString honest = shownNumber(*alice);
    // Taken while the first chat is up; the refused case uses it at the end to check which key Bob
    // still keeps for Alice.
    const QSslCertificate aliceKey = alice->f().sckControl->LocalCertificate();
    bob->f().mnuCommClose->trigger();
    QTRY_VERIFY(!alice->p().IsConnected);
    // Drops the first call's question, so that front() below is the question of the second call.
    alice->prompter.clear();

    // This relay speaks TLS to each side with a certificate of its own, so there are two encrypted
    // connections where the two people believe there is one.
    TlsRelay mallory(quint16(waitFromMenu(*alice)));
    // Alice's question already says the key is new; then both are warned at the greetings.
    alice->prompter.answer(Prompt::Answer::Yes);
    // The Yes above takes the call; this one is for the warning about the key. When Bob stops,
    // Alice gets no warning, and a second answer would be left over.
    if (answer == Prompt::Answer::Yes)
        alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(*bob, mallory.port());
    bob->prompter.answer(answer);
    // Used as the signal that the questions have come up: an answer counts as given once its
    // question has taken it.
    QTRY_VERIFY(alice->prompter.allAnswered() && bob->prompter.allAnswered());
    QVERIFY(alice->prompter.records().front().text.contains(
        QStringLiteral("the caller's key is new to this computer")));
    const auto& warning = bob->prompter.last();
    QCOMPARE(warning.title, QStringLiteral("Encrypted chat - Unknown key"));
    QCOMPARE(warning.icon, Prompt::Icon::Exclamation);
    // With No as the default, a bare Enter refuses the new key.
    QCOMPARE(warning.defaultButton, Prompt::Answer::No);
    QCOMPARE(warning.guard, Prompt::Guard::TypeAhead);
    QVERIFY(warning.text.startsWith(QStringLiteral("WARNING: the remote computer goes by the "
                                                   "nickname Alice, but its key is not the one")));
    if (answer == Prompt::Answer::No) {
        // Bob stops at Alice's answer greeting, before he sends his own: Alice is never asked.
        QTRY_COMPARE(status(*bob),
                     QStringLiteral("Remote computer IP address / port: 127.0.0.1 / %1. "
                                    "Disconnected: you did not accept the new key of the remote "
                                    "computer.")
                         .arg(mallory.port()));
        QVERIFY(!bob->p().IsConnected);
        QCOMPARE(light(*bob), OleColors::Red);
        // Nothing of the refused chat was logged: the first chat's two notices are all.
        QCOMPARE(logLines(*bob, QStringLiteral("Alice")).size(), 2);
        // Alice had taken the call, so she must come out of waiting too, though no chat began on
        // her side.
        QTRY_VERIFY(!alice->p().IsWaiting);
        QVERIFY(!alice->p().IsConnected);
        // The one record is the question about the call: no warning about a key followed it.
        QCOMPARE(alice->prompter.records().size(), std::size_t(1));
        // The key the person refused is not kept: Alice's own still is.
        QCOMPARE(KnownPeers(Encryption::knownPeersPath(bob->p()))
                     .match(QStringLiteral("Alice"), SafetyNumber::fingerprint(aliceKey)),
                 KnownPeers::Match::Same);
        return;
    }
    QVERIFY(bothConnected());
    const QString aliceSees = shownNumber(*alice);
    const QString bobSees = shownNumber(*bob);
    QVERIFY(!aliceSees.isEmpty() && !bobSees.isEmpty());
    // A number is made from the certificates at the two ends of one TLS connection. Here each
    // person shares a connection with the relay and not with the other, so the two numbers differ
    // from each other and from that of the first chat.
    QVERIFY(aliceSees != bobSees);
    QVERIFY(aliceSees != honest && bobSees != honest);
    // Works the number out again from Alice's certificate and the one the relay showed her, which
    // ties what she sees to the relay's key.
    QCOMPARE(aliceSees, SafetyNumber::of(alice->f().sckControl->LocalCertificate(),
                                         mallory.towardsWaiter().certificate));
    QCOMPARE(alice->prompter.last().title, QStringLiteral("Encrypted chat - Unknown key"));
}

// The same caller calls twice: the first question must call the key new, the second must know it
// and name the nickname it was kept under.
void EncryptedChatTest::theQuestionTellsAKnownKey() {
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    QVERIFY(alice->prompter.records().front().text.contains(
        QStringLiteral("The call is encrypted; the caller's key is new to this computer.")));
    bob->f().mnuCommClose->trigger();
    QTRY_VERIFY(!alice->p().IsConnected);
    alice->prompter.clear();

    // Switched between the calls, so that the second question checks the Greek wording and the
    // known key at once, while the key kept during the English chat still counts.
    alice->p().IsGreek = true;
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    const auto& question = alice->prompter.records().front();
    QCOMPARE(question.title, QStringLiteral("Εισερχόμενη κλήση"));
    QCOMPARE(question.text,
             QStringLiteral("Έχετε εισερχόμενη κλήση για σύνδεση με απομακρυσμένο υπολογιστή, "
                            "στην διεύθυνση 127.0.0.1, μέσω της θύρας %1.\r\n\r\nΗ κλήση είναι "
                            "κρυπτογραφημένη και το κλειδί του καλούντος είναι γνωστό από τις "
                            "συνομιλίες σας με το Bob.\r\n\r\nΘα την αποδεχθείτε;")
                 .arg(alice->p().LocalPort));
}

void EncryptedChatTest::aNicknameTakenDuringTheChatIsCheckedToo_data() {
    QTest::addColumn<Prompt::Answer>("answer");
    QTest::newRow("Alice goes on") << Prompt::Answer::Yes;
    QTest::newRow("Alice stops") << Prompt::Answer::No;
}

// Carol, with a key of her own, takes the nickname Alice has met with Bob's key.
void EncryptedChatTest::aNicknameTakenDuringTheChatIsCheckedToo() {
    QFETCH(Prompt::Answer, answer);
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    // This chat is held just to leave Bob's key kept under his nickname on Alice's side.
    bob->f().mnuCommClose->trigger();
    QTRY_VERIFY(!alice->p().IsConnected);

    TestCopy carol(settings(QStringLiteral("Carol"), true));
    start(carol);
    Encryption::setEncryptCalls(carol.p(), true);
    // Yes to the call itself. Carol's nickname is new to Alice, so no warning is due yet; the
    // answer under test is queued after the connection.
    alice->prompter.answer(Prompt::Answer::Yes);
    callFromMenu(carol, waitFromMenu(*alice));
    QTRY_VERIFY(alice->p().IsConnected && carol.p().IsConnected);
    alice->prompter.answer(answer);
    // The text for the box that /nick opens when it is given no name; it has to be ready before
    // the command is entered.
    carol.prompter.type(QStringLiteral("Bob"));
    carol.enterLine(QStringLiteral("/nick"));
    QTRY_VERIFY(alice->prompter.allAnswered());
    QCOMPARE(alice->prompter.last().title, QStringLiteral("Encrypted chat - Unknown key"));
    QVERIFY(alice->prompter.last().text.contains(QStringLiteral("the nickname Bob")));
    if (answer == Prompt::Answer::Yes) {
        QTRY_COMPARE(alice->f().lblRemoteNickname->text(), QStringLiteral("Bob"));
        QVERIFY(alice->p().IsConnected);
        return;
    }
    QVERIFY(!alice->p().IsConnected);
    // The refused nickname did not replace the old one on the screen, and the end of the chat is
    // logged under Carol for the same reason.
    QCOMPARE(alice->f().lblRemoteNickname->text(), QStringLiteral("Carol"));
    QVERIFY(status(*alice).endsWith(
        QStringLiteral("Disconnected: you did not accept the new key of the remote computer.")));
    QVERIFY(
        logLines(*alice, QStringLiteral("Carol"))
            .last()
            .endsWith(QStringLiteral("you did not accept the new key of the remote computer.")));
    QTRY_VERIFY(!carol.p().IsConnected);
}

// A copy without encryption, or any program in the clear, answers with its greeting.
void EncryptedChatTest::aPeerThatAnswersInTheClearDoesNotAcceptEncryptedCalls() {
    QTcpServer oldCopy;
    // Port 0 lets the system pick a free one, which serverPort() then tells.
    QVERIFY(oldCopy.listen(QHostAddress::LocalHost, 0));
    // The greeting is written as soon as the connection is there, without reading what Bob sent.
    // Bob expects a TLS handshake and gets plain text, from which he has to tell this case from an
    // ordinary failure.
    connect(&oldCopy, &QTcpServer::newConnection, this,
            [&] { oldCopy.nextPendingConnection()->write(Identification + "SCarol" + '\0'); });
    Encryption::setEncryptCalls(bob->p(), true);
    bob->prompter.beeps = 0;
    callFromMenu(*bob, oldCopy.serverPort());
    QTRY_COMPARE(status(*bob),
                 QStringLiteral("Remote computer / port: 127.0.0.1 / %1. The other computer does "
                                "not accept encrypted calls.")
                     .arg(oldCopy.serverPort()));
    QCOMPARE(light(*bob), OleColors::Red);
    QCOMPARE(bob->prompter.beeps, 1);
    QVERIFY(!bob->p().IsCalling);
    // The greeting that came in the clear must not show up as a message.
    QCOMPARE(bob->f().rtbData->Text(), QString());
}

void EncryptedChatTest::aPeerOfAnOlderTlsIsTurnedAwayAndTheCopyIsIdle_data() {
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<bool>("greek");
    // The %1 is left open because the port is known only at run time: the server's when calling,
    // the copy's own when waiting.
    QTest::addColumn<QString>("line");
    QTest::newRow("calling") << false << false
                             << "Remote computer / port: 127.0.0.1 / %1. The encrypted "
                                "connection could NOT be established.";
    QTest::newRow("calling, Greek") << false << true
                                    << "Απομακρυσμένος υπολογιστής / θύρα: 127.0.0.1 / %1. Η "
                                       "κρυπτογραφημένη σύνδεση ΔΕΝ κατέστη εφικτή.";
    QTest::newRow("waiting") << true << false
                             << "Remote computer IP address / Local port: 127.0.0.1 / %1. The "
                                "encrypted connection could NOT be established.";
    QTest::newRow("waiting, Greek")
        << true << true
        << "Διεύθυνση IP απομακρυσμένου υπολογιστή / Τοπική θύρα: 127.0.0.1 / %1. Η "
           "κρυπτογραφημένη σύνδεση ΔΕΝ κατέστη εφικτή.";
}

// A TLS 1.2 peer: Bob's call to one fails, and Alice, waiting, turns one away unasked.
void EncryptedChatTest::aPeerOfAnOlderTlsIsTurnedAwayAndTheCopyIsIdle() {
    QFETCH(bool, waiting);
    QFETCH(bool, greek);
    QFETCH(QString, line);
    // The tested copy plays one role per row: Alice waits, or Bob calls. The other copy stays
    // idle.
    TestCopy& copy = waiting ? *alice : *bob;
    copy.p().IsGreek = greek;
    copy.prompter.beeps = 0;
    // Both peers exist in each row though one is used. The unused one keeps its starting state, so
    // the checks at the end hold for either role without a branch.
    OlderTls::Server server;
    QSslSocket client;
    int port = 0;
    if (waiting) {
        // No setting is turned on for the waiting copy: it takes encrypted calls without it, as
        // the row with only the caller encrypting shows.
        port = waitFromMenu(copy);
        OlderTls::prepare(client, TlsIdentity::make());
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(port));
    } else {
        Encryption::setEncryptCalls(copy.p(), true);
        port = server.port();
        callFromMenu(copy, port);
    }
    QTRY_COMPARE(status(copy), line.arg(port));
    QCOMPARE(light(copy), OleColors::Red);
    QCOMPARE(copy.prompter.beeps, 1);
    QVERIFY(!copy.p().IsWaiting && !copy.p().IsCalling && !copy.p().IsConnected);
    QCOMPARE(copy.f().sckControl->State(), int(SocketControl::sckClosed));
    // The menu commands may ask for input, such as where to call, so those records are allowed. A
    // record of another kind would mean that the person was asked about a peer that can't be
    // talked to.
    for (const ScriptedPrompter::Record& record : copy.prompter.records())
        QCOMPARE(record.kind, ScriptedPrompter::Record::Kind::Input);
    QCOMPARE(copy.f().rtbData->Text(), QString());
    QVERIFY(!server.encrypted);
    QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!client.isEncrypted());
}

void EncryptedChatTest::aChangedKeyIsAskedAboutBeforeAnythingOfTheChatShows_data() {
    QTest::addColumn<Prompt::Answer>("answer");
    QTest::newRow("Bob goes on") << Prompt::Answer::Yes;
    QTest::newRow("Bob stops") << Prompt::Answer::No;
}

// Someone with a key of its own answers Bob's call as Alice, whom Bob knows by another key, and
// sends its first message with its greeting: none of it may show before Bob has decided.
void EncryptedChatTest::aChangedKeyIsAskedAboutBeforeAnythingOfTheChatShows() {
    QFETCH(Prompt::Answer, answer);
    const QByteArray aliceKey = SafetyNumber::fingerprint(TlsIdentity::make().certificate);
    // Written straight into Bob's file of known peers before he calls, which saves a first chat
    // with an Alice who holds this key.
    KnownPeers(Encryption::knownPeersPath(bob->p())).remember(QStringLiteral("Alice"), aliceKey);
    const TlsIdentity impostor = TlsIdentity::make();
    CallerServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    connect(&server, &QTcpServer::newConnection, this, [&] {
        // The pending connections of a CallerServer are TLS sockets, though the base class hands
        // them out as QTcpSocket; the cast relies on that.
        auto* socket = static_cast<QSslSocket*>(server.nextPendingConnection());
        // The certificate has to be in place before startServerEncryption(), and the slot below
        // connected before it as well, so that the end of the handshake isn't missed.
        TlsSetup::prepare(*socket, impostor);
        connect(socket, &QSslSocket::encrypted, socket, [socket] {
            // Greeting and first message go out in one write, so the message is already in Bob's
            // hands while he is being asked.
            socket->write(Identification + "SAlice" + '\0' +
                          "{\\rtf1\\ansi\\ansicpg1253 Pretending\\par}\r\n");
        });
        socket->startServerEncryption();
    });
    // Starts with a text that fails the check below, as does the true of connectedAtWarning: if
    // the warning never came up, the test could not pass on untouched values.
    QString dialogueAtWarning = QStringLiteral("not asked");
    QString nicknameAtWarning;
    bool connectedAtWarning = true;
    bob->prompter.whenShown = [&](const ScriptedPrompter::Record& record) {
        // The hook runs for the input boxes of the call too; the warning is the record to look at.
        if (record.kind != ScriptedPrompter::Record::Kind::Message)
            return;
        // Taken while the warning is on the screen, before the answer takes effect. Looking
        // afterwards could not tell whether something had shown too early.
        dialogueAtWarning = bob->f().rtbData->Text();
        nicknameAtWarning = bob->f().lblRemoteNickname->text();
        connectedAtWarning = bob->p().IsConnected;
    };
    Encryption::setEncryptCalls(bob->p(), true);
    callFromMenu(*bob, server.serverPort());
    bob->prompter.answer(answer);
    QTRY_VERIFY(bob->prompter.allAnswered());
    QCOMPARE(bob->prompter.last().title, QStringLiteral("Encrypted chat - Unknown key"));
    QCOMPARE(dialogueAtWarning, QString());
    QCOMPARE(nicknameAtWarning, QString());
    QVERIFY(!connectedAtWarning);
    if (answer == Prompt::Answer::Yes) {
        // The message held back during the question is not lost: it shows once Bob has said Yes,
        // under the nickname from the greeting.
        QTRY_COMPARE(lastLine(*bob), QStringLiteral("<Alice>Pretending"));
        QVERIFY(bob->p().IsConnected);
        return;
    }
    QTRY_VERIFY(status(*bob).endsWith(
        QStringLiteral("Disconnected: you did not accept the new key of the remote computer.")));
    QVERIFY(!bob->p().IsConnected && !bob->p().IsCalling);
    QCOMPARE(light(*bob), OleColors::Red);
    // What came in the same record as the greeting is dropped with the call.
    QCOMPARE(bob->f().rtbData->Text(), QString());
    QVERIFY(logLines(*bob, QStringLiteral("Alice")).isEmpty());
    // The refusal must leave the key kept earlier as it was, so that the next call with a
    // different one is asked about again.
    QCOMPARE(
        KnownPeers(Encryption::knownPeersPath(bob->p())).match(QStringLiteral("Alice"), aliceKey),
        KnownPeers::Match::Same);
}

void EncryptedChatTest::theKeysAreKeptForTheirOwnerOnly() {
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    for (TestCopy* copy : {alice.get(), bob.get()}) {
        const QString key = Encryption::keyFilePath(copy->p());
        // The key lies in the folder of the copy's settings file, so each copy has one of its own.
        QCOMPARE(QFileInfo(key).absolutePath(), QFileInfo(copy->settingsPath()).absolutePath());
        // Compared for equality: a bit for the group or others fails it, and so does a missing
        // file, for which modeOf() gives 0.
        QCOMPARE(modeOf(key), mode_t(0600));
        QCOMPARE(modeOf(Encryption::knownPeersPath(copy->p())), mode_t(0600));
    }
    QVERIFY(alice->f().sckControl->LocalCertificate() != bob->f().sckControl->LocalCertificate());
}

// Neither side turns encryption on, so no file with a key or with known peers may appear merely
// because a chat took place.
void EncryptedChatTest::aChatInTheClearMakesNoKey() {
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    QVERIFY(!QFile::exists(Encryption::keyFilePath(alice->p())));
    QVERIFY(!QFile::exists(Encryption::keyFilePath(bob->p())));
    QVERIFY(!QFile::exists(Encryption::knownPeersPath(alice->p())));
    QCOMPARE(lightTip(*alice), QString());
}

void EncryptedChatTest::theSettingGoesByMenuCommandsAndFile_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("expected");
    QTest::newRow("on") << QStringList{QStringLiteral("/encrypt")} << true;
    // The command sets a state and does not toggle it: given twice it leaves encryption on. The
    // spellings also check that case doesn't matter.
    QTest::newRow("on twice stays on")
        << QStringList{QStringLiteral("/ENCRYPT"), QStringLiteral("/Encrypt")} << true;
    // In Greek, too, case doesn't matter but the accent does: the capitals here keep theirs, while
    // the last row leaves it out and is no command.
    QTest::newRow("Greek on, then off")
        << QStringList{QStringLiteral("/κρυπτογράφηση"), QStringLiteral("/ΌΧΙΚΡΥΠΤΟΓΡΆΦΗΣΗ")}
        << false;
    QTest::newRow("off while off stays off") << QStringList{QStringLiteral("/notencrypt")} << false;
    QTest::newRow("a Greek keyword without its accent is a message")
        << QStringList{QStringLiteral("/κρυπτογραφηση")} << false;
}

void EncryptedChatTest::theSettingGoesByMenuCommandsAndFile() {
    QFETCH(QStringList, lines);
    QFETCH(bool, expected);
    for (const QString& line : lines)
        bob->enterLine(line);
    // The setting lives in three places, the program's state, the socket that turns calls away and
    // the tick in the menu, and they have to agree after each way of changing it.
    QCOMPARE(bob->p().EncryptCalls, expected);
    QCOMPARE(bob->f().sckControl->EncryptedOnly(), expected);
    QCOMPARE(bob->f().mnuCommEncrypt->isChecked(), expected);
    QCOMPARE(bob->f().rtbCommands->Text(), QString());
    // One row sends a line that is no command, so nothing is written and the setting is absent
    // from the file. "/notencrypt" while it is off still writes False.
    const bool written = lines.first() != QStringLiteral("/κρυπτογραφηση");
    QCOMPARE(bob->setting(QStringLiteral("General"), QStringLiteral("EncryptCalls")),
             written ? std::optional<QString>(expected ? QStringLiteral("True")
                                                       : QStringLiteral("False"))
                     : std::nullopt);
    // The menu item turns it the other way, and the next start reads what was written.
    bob->f().mnuCommEncrypt->trigger();
    QCOMPARE(bob->p().EncryptCalls, !expected);
    QCOMPARE(bob->f().mnuCommEncrypt->isChecked(), !expected);
    // Puts the placeholder back where Bob's folder stands in his settings, so that the new copy
    // starts from what he wrote but works in a folder of its own.
    TestCopy next(bob->settingsText().replace(bob->folder(), QStringLiteral("{folder}")));
    start(next);
    QCOMPARE(next.p().EncryptCalls, !expected);
    QCOMPARE(next.f().sckControl->EncryptedOnly(), !expected);
    QCOMPARE(next.f().mnuCommEncrypt->isChecked(), !expected);
}

void EncryptedChatTest::theSafetyNumberCommandWritesANotice() {
    bob->enterLine(QStringLiteral("/safetynumber"));
    QCOMPARE(lastLine(*bob), QStringLiteral(" *** There is no encrypted chat under way: a safety "
                                            "number exists only while one lasts."));
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    const QString number = shownNumber(*bob);
    // Noted before the command, so that the same count afterwards proves that nothing was sent.
    const QString sent = bob->f().lblBytesSent->Tag;
    // The Greek command works in a copy set to English, and the notice still comes in English: the
    // program's language decides the wording, not that of the command.
    bob->enterLine(QStringLiteral("/ΑΡΙΘΜΌΣΑΣΦΑΛΕΊΑΣ"));
    QCOMPARE(lastLine(*bob), QStringLiteral(" *** Safety number of the chat with Alice: ") +
                                 number +
                                 QStringLiteral(" (the same on both screens when nobody sits "
                                                "between)"));
    QCOMPARE(bob->f().rtbCommands->Text(), QString());
    // The notice stays on this screen: nothing of it goes to the peer.
    QCOMPARE(bob->f().lblBytesSent->Tag, sent);
}

void EncryptedChatTest::theSafetyNumberIsToldInGreekToo() {
    // Set before the chat, since the notice in the log is written when the connection is made.
    alice->p().IsGreek = true;
    alice->enterLine(QStringLiteral("/αριθμόςασφαλείας"));
    QCOMPARE(lastLine(*alice), QStringLiteral(" *** Δεν υπάρχει κρυπτογραφημένη συνομιλία σε "
                                              "εξέλιξη: αριθμός ασφαλείας υπάρχει μόνο όσο "
                                              "διαρκεί μία."));
    Encryption::setEncryptCalls(bob->p(), true);
    callThrough(quint16(waitFromMenu(*alice)));
    QVERIFY(bothConnected());
    // Read from Bob, whose copy is in English: the number Alice sees must be the same digits
    // whatever the language around them.
    const QString number = shownNumber(*bob);
    QVERIFY(!number.isEmpty());
    QCOMPARE(lightTip(*alice),
             QStringLiteral("Κρυπτογραφημένη συνομιλία. Αριθμός ασφαλείας: ") + number);
    QVERIFY(logLines(*alice, QStringLiteral("Bob"))
                .first()
                .endsWith(QStringLiteral("Ενεργός σύνδεση. Κρυπτογραφημένη· αριθμός ασφαλείας: ") +
                          number));
    // The reverse of the other test: an English command in a Greek copy, answered in Greek.
    alice->enterLine(QStringLiteral("/safetynumber"));
    QCOMPARE(lastLine(*alice), QStringLiteral(" *** Αριθμός ασφαλείας της συνομιλίας με το Bob: ") +
                                   number +
                                   QStringLiteral(" (ίδιος και στις δύο οθόνες, αν κανείς δεν "
                                                  "παρεμβάλλεται)"));
}

// The class is declared in a .cpp file, so the code moc makes for its Q_OBJECT has to be included
// here, after the declaration; without it the program doesn't link.
QTEST_MAIN(EncryptedChatTest)
#include "encrypted_chat_test.moc"
