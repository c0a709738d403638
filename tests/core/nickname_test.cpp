// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/nickname.h"

#include "core/parlavox.h"
#include "loopback_peer.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QTest>

namespace {

// Changes the nickname by command, by prompt and by menu item, then checks where the new name has
// to arrive: the program state, the settings, the label and, while connected, the peer. Prompts
// are answered by a scripted prompter, whose answers are queued before the action that brings the
// prompts up and whose records are read afterwards. Every copy starts with the nickname Tester,
// which is also what a cancelled change leaves in place.
const QString crlf = QStringLiteral("\r\n");

} // namespace

class NicknameTest : public QObject {
    Q_OBJECT

private slots:
    void aNicknameOnTheLine_data();
    void aNicknameOnTheLine();
    void aLongNicknameIsRefusedAndAskedFor();
    void aTypedNicknameIsTakenExactly();
    void cancellingChangesNothing();
    void theMenuItemAlwaysAsks();
    void thePeerIsToldWhileConnected();
    void nothingIsSentWhileNotConnected();
    void greekTexts();
};

void NicknameTest::aNicknameOnTheLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("nickname");
    QTest::newRow("English") << "/NICK Bob"
                             << "Bob";
    QTest::newRow("Greek") << "/ψευδώνυμο Γιώργος"
                           << "Γιώργος";
    // A name on the command line has its spaces collapsed and trimmed: "  Big   Bob  " becomes
    // "Big Bob". A name typed into the prompt does not.
    QTest::newRow("inner spaces collapsed") << "/nick  Big   Bob  "
                                            << "Big Bob";
    // 32 characters is the longest nickname accepted; 33 are refused in the next test.
    QTest::newRow("32 characters") << "/NICK " + QString(32, QLatin1Char('x')) << QString(32, 'x');
}

void NicknameTest::aNicknameOnTheLine() {
    QFETCH(QString, line);
    QFETCH(QString, nickname);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(line);

    QCOMPARE(copy.p().LocalNickname, nickname);
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Nickname")), nickname);
    QCOMPARE(copy.f().lblLocalNickname->text(), nickname);
    // A valid name on the line is taken without any question.
    QVERIFY(copy.prompter.records().empty());
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
    QCOMPARE(copy.f().rtbData->Text(), QString());
}

void NicknameTest::aLongNicknameIsRefusedAndAskedFor() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // The answers follow the course of the dialogue: Ok to the refusal of the 33 x, 33 y typed
    // into the prompt, Ok to the second refusal, then Ann. The check is repeated on typed names
    // until one fits.
    copy.prompter.answer(Prompt::Answer::Ok);
    copy.prompter.type(QString(33, QLatin1Char('y')));
    copy.prompter.answer(Prompt::Answer::Ok);
    copy.prompter.type(QStringLiteral("Ann"));

    copy.enterLine(QStringLiteral("/NICK ") + QString(33, QLatin1Char('x')));

    const std::vector<ScriptedPrompter::Record>& records = copy.prompter.records();
    // Two messages and two inputs in turn. A count of 2 would mean that the typed name was not
    // checked for length.
    QCOMPARE(records.size(), std::size_t(4));
    QCOMPARE(records[0].kind, ScriptedPrompter::Record::Kind::Message);
    QCOMPARE(records[0].text,
             QStringLiteral("The nickname must not contain more than 32 characters."));
    QCOMPARE(records[0].title, QStringLiteral("Nickname definition"));
    QCOMPARE(records[0].icon, Prompt::Icon::Information);
    QCOMPARE(records[0].buttons, Prompt::Buttons::Ok);
    QCOMPARE(records[1].kind, ScriptedPrompter::Record::Kind::Input);
    QCOMPARE(records[1].text, QStringLiteral("Type the nickname you want to acquire.") + crlf +
                                  crlf +
                                  QStringLiteral("You may type from 1 and up to 32 characters."));
    QCOMPARE(records[1].title, QStringLiteral("Nickname definition"));
    // The prompt offers the current nickname, not the one just refused.
    QCOMPARE(records[1].defaultAnswer, QStringLiteral("Tester"));
    QCOMPARE(copy.p().LocalNickname, QStringLiteral("Ann"));
}

void NicknameTest::aTypedNicknameIsTakenExactly() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // The spaces at both ends and inside must survive, since a name from the prompt is not
    // collapsed.
    copy.prompter.type(QStringLiteral("  spaced   out "));

    copy.enterLine(QStringLiteral("/NICK"));

    QCOMPARE(copy.p().LocalNickname, QStringLiteral("  spaced   out "));
    QCOMPARE(copy.f().lblLocalNickname->text(), QStringLiteral("  spaced   out "));
}

void NicknameTest::cancellingChangesNothing() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // An empty answer stands for cancelling the prompt.
    copy.prompter.type(QString());
    const QString before = copy.settingsText();

    copy.enterLine(QStringLiteral("/NICK"));

    QCOMPARE(copy.p().LocalNickname, QStringLiteral("Tester"));
    QCOMPARE(copy.settingsText(), before);
    // After cancelling, the command stays in the box, whereas a successful change empties it.
    QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("/NICK"));
}

void NicknameTest::theMenuItemAlwaysAsks() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // The menu item must neither read this draft as a name nor clear it.
    copy.f().rtbCommands->setText(QStringLiteral("a draft"));
    copy.prompter.type(QStringLiteral("Menu Name"));

    copy.f().mnuToolsNick->trigger();

    QCOMPARE(copy.prompter.last().defaultAnswer, QStringLiteral("Tester"));
    QCOMPARE(copy.p().LocalNickname, QStringLiteral("Menu Name"));
    QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("a draft"));
}

void NicknameTest::thePeerIsToldWhileConnected() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    LoopbackPeer peer;
    QVERIFY(peer.connect(*copy.f().sckControl));
    // Drops what was sent on connecting, so that the comparison below sees the nickname notice
    // alone.
    peer.take();

    copy.enterLine(QStringLiteral("/NICK Γιώργος"));

    QVERIFY(peer.waitForData());
    // The notice is the identification text, the letter N, the nickname as plain text instead of
    // RTF, and a closing null character.
    QCOMPARE(peer.take(), copy.p().IdentificationText + QStringLiteral("NΓιώργος") + QChar(u'\0'));
}

void NicknameTest::nothingIsSentWhileNotConnected() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(QStringLiteral("/NICK Bob"));

    QCOMPARE(copy.p().LocalNickname, QStringLiteral("Bob"));
    // An empty Tag means that nothing was counted as sent.
    QCOMPARE(copy.f().lblBytesSent->Tag, QString());
}

void NicknameTest::greekTexts() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // Switches the texts of the prompts only; the English keyword below still works.
    copy.p().IsGreek = true;
    copy.prompter.answer(Prompt::Answer::Ok);
    // Cancelling the prompt ends the questions after the refusal, so exactly the two texts to
    // compare are brought up.
    copy.prompter.type(QString());

    copy.enterLine(QStringLiteral("/NICK ") + QString(40, QLatin1Char('x')));

    const QString title = QStringLiteral("Ορισμός ψευδωνύμου");
    QCOMPARE(copy.prompter.records()[0].text,
             QStringLiteral("Το ψευδώνυμο δεν πρέπει να υπερβαίνει τους 32 χαρακτήρες."));
    QCOMPARE(copy.prompter.records()[0].title, title);
    QCOMPARE(copy.prompter.records()[1].text,
             QStringLiteral("Πληκτρολογήστε το ψευδώνυμο που θέλετε να αποκτήσετε.") + crlf + crlf +
                 QStringLiteral("Μπορείτε να πληκτρολογήσετε από 1 μέχρι και 32 χαρακτήρες."));
    QCOMPARE(copy.prompter.records()[1].title, title);
}

QTEST_MAIN(NicknameTest)
#include "nickname_test.moc"
