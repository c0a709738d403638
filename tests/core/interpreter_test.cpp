// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/interpreter.h"

#include "core/parlavox.h"
#include "file_content.h"
#include "loopback_peer.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"
#include "platform/socket_control.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTest>

namespace {

// The RTF the command box would hold for this text in one format.
QString rtfOf(const QString& text) {
    // One paragraph with a single run, both in the default format, so no formatting codes split
    // the text. The macro tests write the result to files.
    RichDocument document;
    document.paragraphs.append(RichParagraph{{TextRun{text, CharFormat{}}}, CharFormat{}});
    return Rtf::write(document);
}

// Gives the whole text if it has no line break, and an empty string if it ends in one. Tests with
// a connection use it so that earlier lines in the box do not matter.
QString lastLine(RichTextBox& box) {
    return box.Text().split(QStringLiteral("\r\n")).last();
}

} // namespace

// Enters lines in the command box and checks which way each one goes: run as a keyword, replaced
// by a macro from a file, or shown and sent as a message. What was shown is read from rtbData and
// what was sent from a LoopbackPeer. Without a connected peer a message is still shown, so many
// tests do without one.
class InterpreterTest : public QObject {
    Q_OBJECT

private slots:
    void keywordRecognition_data();
    void keywordRecognition();
    void aCallLineReachesTheCallCollapsed_data();
    void aCallLineReachesTheCallCollapsed();
    void aStateAlreadyReachedOnlyEmptiesTheBox();
    void enterInAnEmptyBoxDoesNothing();
    void ctrlEnterInsertsNoLineBreak();
    void aMessageIsSentUnchanged();
    void aMessageWhileNotConnectedIsShownButNotSent();
    void actionKeywordForms_data();
    void actionKeywordForms();
    void onlyTheFirstActionKeywordBecomesTheNickname();
    void aKeywordSplitByFormattingStaysInPlace();
    void nicknamesAreInsertedAsTyped_data();
    void nicknamesAreInsertedAsTyped();
    void placeholders_data();
    void placeholders();
    void macroReplacesTheLine();
    void macroStartingWithAKeywordRunsIt();
    void macroLookupRefuses_data();
    void macroLookupRefuses();
    void aMacroThatIsNoRtfIsReported();
    void languageCommands();
    void loggingCommands();
    void folderCommands();
};

void InterpreterTest::keywordRecognition_data() {
    // A keyword is looked up in the first word without regard to case, but its accents must match.
    // A line that matches none is a message, shown exactly as typed.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("isMessage");
    QTest::addColumn<bool>("boldAfter");

    QTest::newRow("English in upper case") << "/BOLD" << false << true;
    QTest::newRow("English in lower case") << "/bold" << false << true;
    QTest::newRow("English in mixed case") << "/BoLd" << false << true;
    QTest::newRow("Greek in upper case") << "/ΈΝΤΟΝΑ" << false << true;
    QTest::newRow("Greek in lower case with its accent") << "/έντονα" << false << true;
    QTest::newRow("Greek without its accent") << "/ΕΝΤΟΝΑ" << true << false;
    QTest::newRow("Greek in lower case without its accent") << "/εντονα" << true << false;
    // Accents follow the stored spelling of each keyword rather than a general rule: this one has
    // an accent on its first Ά and none on its last Ω, so adding the second accent in the next row
    // makes it unknown.
    QTest::newRow("clear commands ends in unaccented ΩΝ") << "/ΚΑΘΆΡΙΣΜΑΕΝΤΟΛΩΝ" << false << false;
    QTest::newRow("clear commands with ΏΝ is a message") << "/ΚΑΘΆΡΙΣΜΑΕΝΤΟΛΏΝ" << true << false;
    // The whole first word has to match, so a longer word with a keyword at its start is a
    // message.
    QTest::newRow("a first word that only begins with a keyword") << "/BOLDLY" << true << false;
    // Leading spaces are not trimmed before the lookup, so the slash has to be the first
    // character.
    QTest::newRow("a space before the slash") << " /BOLD" << true << false;
    // Words after a keyword that takes no argument are ignored: bold is switched on and the line
    // is not shown.
    QTest::newRow("words after a keyword without argument") << "/BOLD and more" << false << true;
    QTest::newRow("the keyword without its slash") << "BOLD" << true << false;
    QTest::newRow("a slash and no keyword") << "/hello" << true << false;
    QTest::newRow("a slash alone") << "/" << true << false;
}

void InterpreterTest::keywordRecognition() {
    QFETCH(QString, line);
    QFETCH(bool, isMessage);
    QFETCH(bool, boldAfter);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(line);

    FrmMain& f = copy.f();
    // The box is emptied whether the line was run or shown.
    QCOMPARE(f.rtbCommands->Text(), QString());
    if (isMessage)
        QVERIFY2(f.rtbData->Text().endsWith(QStringLiteral("<Tester>") + line),
                 qPrintable(f.rtbData->Text()));
    else
        QCOMPARE(f.rtbData->Text(), QString());
    QCOMPARE(f.chkBold->Value(), boldAfter);
    // Commands are recorded in the history just like messages, so the count is 1 in every row.
    QCOMPARE(copy.p().History[0], QStringLiteral("1"));
}

void InterpreterTest::aCallLineReachesTheCallCollapsed_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("isCall");

    QTest::newRow("English in lower case") << "/call" << true;
    QTest::newRow("Greek in lower case with its accent") << "/κλήση" << true;
    QTest::newRow("Greek without its accent") << "/κληση" << false;
}

void InterpreterTest::aCallLineReachesTheCallCollapsed() {
    QFETCH(QString, keyword);
    QFETCH(bool, isCall);
    QTcpServer callee;
    // Port 0 lets the system pick a free port. A listener is there for the call to reach, and
    // parallel runs do not compete for a fixed number.
    QVERIFY(callee.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(callee.serverPort());
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    const QString line = keyword + QStringLiteral("  127.0.0.1   ") + port + QLatin1Char(' ');

    copy.enterLine(line);

    Parlavox& p = copy.p();
    QCOMPARE(p.IsCalling, isCall);
    if (!isCall) {
        // An unknown keyword leaves the line a message, and a message keeps its spaces: the
        // uncollapsed line is what must appear.
        QVERIFY2(copy.f().rtbData->Text().endsWith(QStringLiteral("<Tester>") + line),
                 qPrintable(copy.f().rtbData->Text()));
        return;
    }
    // Runs of spaces shrink to one and the trailing space goes, while the keyword stays in the
    // argument as it was typed.
    QCOMPARE(p.CommandArgument, keyword + QStringLiteral(" 127.0.0.1 ") + port);
    QCOMPARE(p.RemoteHost, QStringLiteral("127.0.0.1"));
    QCOMPARE(p.RemotePort, callee.serverPort());
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

void InterpreterTest::aStateAlreadyReachedOnlyEmptiesTheBox() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("/BOLD"));
    QVERIFY(copy.f().chkBold->Value());
    // Taken after the first /BOLD, so the comparison below covers only what the second one
    // changes.
    const QString settings = copy.settingsText();
    const std::array<QString, 51> history = copy.p().History;

    // /BOLD sets bold rather than toggling it. Entered again it must leave bold on, write nothing
    // to the settings and show nothing.
    copy.enterLine(QStringLiteral("/BOLD"));

    QVERIFY(copy.f().chkBold->Value());
    QVERIFY(copy.p().LocalBold);
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
    QCOMPARE(copy.f().rtbData->Text(), QString());
    QCOMPARE(copy.settingsText(), settings);
    // The repeated line is still added to the history: the count rises to 2 and slot 1 keeps the
    // first entry, so duplicates are not merged.
    QCOMPARE(copy.p().History[0], QStringLiteral("2"));
    QCOMPARE(copy.p().History[1], history[1]);
}

void InterpreterTest::enterInAnEmptyBoxDoesNothing() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    // The key is pressed directly because there is no line to enter. An empty line must be neither
    // shown nor counted in the history.
    QTest::keyClick(copy.f().rtbCommands, Qt::Key_Return);

    QCOMPARE(copy.f().rtbData->Text(), QString());
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
    QCOMPARE(copy.p().History[0], QStringLiteral("0"));
}

void InterpreterTest::ctrlEnterInsertsNoLineBreak() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    RichTextBox& commands = *copy.f().rtbCommands;
    QTest::keyClicks(&commands, QStringLiteral("ab"));

    // Ctrl+Enter must do neither of two things: break the line in the box or send it. The text
    // therefore stays and rtbData remains empty.
    QTest::keyClick(&commands, Qt::Key_Return, Qt::ControlModifier);

    QCOMPARE(commands.Text(), QStringLiteral("ab"));
    QCOMPARE(copy.f().rtbData->Text(), QString());
}

void InterpreterTest::aMessageIsSentUnchanged() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    LoopbackPeer peer;
    QVERIFY(peer.connect(*copy.f().sckControl));
    // Discards whatever the program sent on connecting, so that the next take() gives only what
    // this test causes.
    peer.take();
    RichTextBox& commands = *copy.f().rtbCommands;
    commands.setText(QStringLiteral("Hello there"));
    // Read before Return is pressed, since entering the line empties the box.
    const QString typed = commands.TextRTF();

    QTest::keyClick(&commands, Qt::Key_Return);

    QVERIFY(peer.waitForData());
    // A plain message goes out as the RTF of the box itself, without the prefix that action lines
    // get.
    QCOMPARE(peer.take(), typed);
    // The Tag keeps the number of bytes sent as decimal text. It equals the length of the RTF, one
    // byte for each character.
    QCOMPARE(copy.f().lblBytesSent->Tag, QString::number(typed.size()));
    QVERIFY(lastLine(*copy.f().rtbData).endsWith(QStringLiteral("<Tester>Hello there")));
}

void InterpreterTest::aMessageWhileNotConnectedIsShownButNotSent() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(QStringLiteral("Hello"));

    QVERIFY(copy.f().rtbData->Text().endsWith(QStringLiteral("<Tester>Hello")));
    // The Tag is still empty rather than "0", which shows that the counter was never written.
    QCOMPARE(copy.f().lblBytesSent->Tag, QString());
}

void InterpreterTest::actionKeywordForms_data() {
    // The keyword is given twice: as typed, and as it stands in the RTF of the box, where each
    // Greek letter is a hex escape. "/εγώ" becomes a slash followed by \'e5\'e3\'fe. The rows
    // cover each mix of cases, four for the two Latin letters and eight for the three Greek ones.
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("inRtf");

    QTest::newRow("/me") << "/me"
                         << "/me";
    QTest::newRow("/mE") << "/mE"
                         << "/mE";
    QTest::newRow("/Me") << "/Me"
                         << "/Me";
    QTest::newRow("/ME") << "/ME"
                         << "/ME";
    QTest::newRow("/εγώ") << "/εγώ"
                          << "/\\'e5\\'e3\\'fe";
    QTest::newRow("/εγΏ") << "/εγΏ"
                          << "/\\'e5\\'e3\\'bf";
    QTest::newRow("/εΓώ") << "/εΓώ"
                          << "/\\'e5\\'c3\\'fe";
    QTest::newRow("/εΓΏ") << "/εΓΏ"
                          << "/\\'e5\\'c3\\'bf";
    QTest::newRow("/Εγώ") << "/Εγώ"
                          << "/\\'c5\\'e3\\'fe";
    QTest::newRow("/ΕγΏ") << "/ΕγΏ"
                          << "/\\'c5\\'e3\\'bf";
    QTest::newRow("/ΕΓώ") << "/ΕΓώ"
                          << "/\\'c5\\'c3\\'fe";
    QTest::newRow("/ΕΓΏ") << "/ΕΓΏ"
                          << "/\\'c5\\'c3\\'bf";
}

void InterpreterTest::actionKeywordForms() {
    QFETCH(QString, keyword);
    QFETCH(QString, inRtf);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    LoopbackPeer peer;
    QVERIFY(peer.connect(*copy.f().sckControl));
    peer.take();
    RichTextBox& commands = *copy.f().rtbCommands;
    copy.typeText(keyword + QStringLiteral(" waves"));
    // Makes sure the expected spelling really occurs in the box before Return. Otherwise the later
    // check that it is gone from the sent text would pass without proving anything.
    QVERIFY2(commands.TextRTF().contains(inRtf + QStringLiteral(" waves")),
             qPrintable(commands.TextRTF()));

    QTest::keyClick(&commands, Qt::Key_Return);

    QVERIFY(peer.waitForData());
    const QString sent = peer.take();
    // An action line is sent as the identification text, the letter M and then the RTF. The prefix
    // has to be cut off before the rest can be read as RTF.
    const QString prefix = copy.p().IdentificationText + QLatin1Char('M');
    QVERIFY(sent.startsWith(prefix));
    QVERIFY(!sent.contains(inRtf));
    // The nickname is already in place of the keyword in the text sent, so "/me waves" arrives as
    // "Tester waves".
    QCOMPARE(Rtf::read(QStringView(sent).sliced(prefix.size())).plainText(),
             QStringLiteral("Tester waves"));
    const QString shown = lastLine(*copy.f().rtbData);
    QVERIFY2(shown.endsWith(QStringLiteral("] Tester waves")), qPrintable(shown));
    // An ordinary message shows the nickname in angle brackets; an action shows it bare, as part
    // of the sentence.
    QVERIFY(!shown.contains(QLatin1Char('<')));
    // The flag must be down again after the line, or the next entry would still be marked as an
    // action.
    QCOMPARE(copy.p().NextEntryIsAction, false);
    QCOMPARE(commands.Text(), QString());
}

void InterpreterTest::onlyTheFirstActionKeywordBecomesTheNickname() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    // The second /me is ordinary text and stays, which rules out replacing every match in the
    // line.
    copy.enterLine(QStringLiteral("/me says /me"));

    QVERIFY(copy.f().rtbData->Text().endsWith(QStringLiteral("] Tester says /me")));
}

void InterpreterTest::aKeywordSplitByFormattingStaysInPlace() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    LoopbackPeer peer;
    QVERIFY(peer.connect(*copy.f().sckControl));
    peer.take();
    RichTextBox& commands = *copy.f().rtbCommands;
    commands.setText(QStringLiteral("/me waves"));
    // Makes only "me" bold and leaves the slash plain. The RTF then has formatting codes between
    // the slash and the letters, so the keyword no longer stands there in one piece.
    commands.setSelStart(1);
    commands.setSelLength(2);
    commands.setSelBold(true);

    QTest::keyClick(&commands, Qt::Key_Return);

    QVERIFY(peer.waitForData());
    const QString sent = peer.take();
    const QString prefix = copy.p().IdentificationText + QLatin1Char('M');
    // The line still counts as an action, since it gets the M prefix. Only the replacement does
    // not happen, so the peer and the local window both show "/me waves".
    QVERIFY(sent.startsWith(prefix));
    QCOMPARE(Rtf::read(QStringView(sent).sliced(prefix.size())).plainText(),
             QStringLiteral("/me waves"));
    const QString shown = lastLine(*copy.f().rtbData);
    QVERIFY2(shown.endsWith(QStringLiteral("] /me waves")), qPrintable(shown));
}

void InterpreterTest::nicknamesAreInsertedAsTyped_data() {
    // Braces and backslashes are RTF syntax and must be escaped when the nickname is put into the
    // text. Letters beyond the Greek code page need another way of writing than the hex escapes
    // used for Greek.
    QTest::addColumn<QString>("nickname");

    QTest::newRow("RTF braces") << "a{b}";
    QTest::newRow("a backslash") << "back\\slash";
    QTest::newRow("Greek") << "Γιώργος";
    QTest::newRow("beyond the Greek code page") << "Łukasz";
    // The inserted nickname must not be searched for placeholders again. The expected line is
    // "$r$l waves to $r$l"; a second pass would replace the $l inside it.
    QTest::newRow("a placeholder of its own") << "$r$l";
}

void InterpreterTest::nicknamesAreInsertedAsTyped() {
    QFETCH(QString, nickname);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // Set directly on the program state, so the test does not depend on what the nickname command
    // does with such names.
    copy.p().LocalNickname = nickname;

    // One line covers both ways a nickname gets in: through the action keyword and through the
    // placeholder $L.
    copy.enterLine(QStringLiteral("/me waves to $L"));

    QVERIFY2(copy.f().rtbData->Text().endsWith(QStringLiteral("] ") + nickname +
                                               QStringLiteral(" waves to ") + nickname),
             qPrintable(copy.f().rtbData->Text()));
}

void InterpreterTest::placeholders_data() {
    // The local nickname has the forms $l, $L, $τ and $Τ, the remote one $r, $R, $α and $Α. The
    // remote forms are replaced only while connected and otherwise stay as typed. An unknown
    // letter, as in $x, or a dollar sign followed by a space is left alone in both cases.
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("shown");

    QTest::newRow("not connected")
        << false << "hi Tester Tester Tester Tester $r $R $α $Α and $x $ l";
    QTest::newRow("connected") << true
                               << "hi Tester Tester Tester Tester Ann Ann Ann Ann and $x $ l";
}

void InterpreterTest::placeholders() {
    QFETCH(bool, connected);
    QFETCH(QString, shown);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // Set in both rows, so that without a connection it is the missing connection, not a missing
    // name, that leaves $r in place.
    copy.p().RemoteNickname = QStringLiteral("Ann");
    LoopbackPeer peer;
    if (connected) {
        QVERIFY(peer.connect(*copy.f().sckControl));
        peer.take();
    }

    copy.enterLine(QStringLiteral("hi $l $L $τ $Τ $r $R $α $Α and $x $ l"));

    QVERIFY2(lastLine(*copy.f().rtbData).endsWith(QStringLiteral("<Tester>") + shown),
             qPrintable(copy.f().rtbData->Text()));
    if (connected) {
        QVERIFY(peer.waitForData());
        // The peer receives the text with the placeholders already replaced, the same as is shown
        // locally.
        QCOMPARE(Rtf::read(QStringView(peer.take())).plainText(), shown);
    }
}

void InterpreterTest::macroReplacesTheLine() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // A macro is a file in the macros folder named after the word behind the slash, with .rtf
    // added: "/hello" finds hello.rtf. Its placeholders are replaced like those of a typed line,
    // so $l becomes Tester.
    writeFile(copy.folder() + QStringLiteral("/macros/hello.rtf"),
              rtfOf(QStringLiteral("Hello from $l")).toLatin1());
    const QString typed = QStringLiteral("/hello");
    copy.f().rtbCommands->setText(typed);
    const QString typedRtf = copy.f().rtbCommands->TextRTF();

    QTest::keyClick(copy.f().rtbCommands, Qt::Key_Return);

    QVERIFY(copy.f().rtbData->Text().endsWith(QStringLiteral("<Tester>Hello from Tester")));
    QCOMPARE(copy.p().History[0], QStringLiteral("1"));
    // The history keeps the line as it was typed, not the text of the macro, so a recall brings
    // back "/hello".
    QCOMPARE(copy.p().History[1], typedRtf);
}

void InterpreterTest::macroStartingWithAKeywordRunsIt() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    writeFile(copy.folder() + QStringLiteral("/macros/strong.rtf"),
              rtfOf(QStringLiteral("/BOLD")).toLatin1());

    // The text of a macro goes through the keyword lookup as well: "/strong" is replaced by
    // "/BOLD", which then switches bold on and shows nothing.
    copy.enterLine(QStringLiteral("/strong"));

    QVERIFY(copy.f().chkBold->Value());
    QCOMPARE(copy.f().rtbData->Text(), QString());
}

void InterpreterTest::macroLookupRefuses_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("file"); // relative to the program folder
    QTest::addColumn<QString>("link"); // a link in the macros folder to the file, if not empty

    // From the macros folder "../outside" would lead to outside.rtf in the program folder. The
    // file is really there, so only the refusal of the name can keep its text out.
    QTest::newRow("a name leading out of the folder") << "/../outside"
                                                      << "outside.rtf"
                                                      << "";
    QTest::newRow("a name with a space") << "/two words"
                                         << "macros/two words.rtf"
                                         << "";
    QTest::newRow("a name with a full stop") << "/dotted.name"
                                             << "macros/dotted.name.rtf"
                                             << "";
    // Backslash, colon and star are ordinary characters in file names on Linux, so these files can
    // exist under exactly the name asked for and the refusal does not come from a missing file.
    QTest::newRow("a name with a backslash") << "/back\\slash"
                                             << "macros/back\\slash.rtf"
                                             << "";
    QTest::newRow("a name with a colon") << "/co:lon"
                                         << "macros/co:lon.rtf"
                                         << "";
    QTest::newRow("a name with a star") << "/st*r"
                                        << "macros/st*r.rtf"
                                        << "";
    // The name itself is acceptable here. What counts is where the link leads, which is outside
    // the macros folder.
    QTest::newRow("a link to a file outside") << "/linked"
                                              << "outside.rtf"
                                              << "linked.rtf";
    QTest::newRow("a folder named like a macro") << "/folder"
                                                 << "macros/folder.rtf/"
                                                 << "";
}

void InterpreterTest::macroLookupRefuses() {
    QFETCH(QString, line);
    QFETCH(QString, file);
    QFETCH(QString, link);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    const QString path = copy.folder() + QLatin1Char('/') + file;
    // A trailing slash in the table asks for a folder instead of a file. Files are filled with a
    // marker text that must not turn up later.
    if (file.endsWith(QLatin1Char('/')))
        QVERIFY(QDir().mkpath(path));
    else
        writeFile(path, rtfOf(QStringLiteral("LEAKED")).toLatin1());
    if (!link.isEmpty())
        QVERIFY(QFile::link(path, copy.folder() + QStringLiteral("/macros/") + link));

    copy.enterLine(line);

    // A refused name is no error: the line is treated like any unknown keyword and shown as a
    // message, exactly as typed.
    QVERIFY2(copy.f().rtbData->Text().endsWith(QStringLiteral("<Tester>") + line),
             qPrintable(copy.f().rtbData->Text()));
    QVERIFY(!copy.f().rtbData->Text().contains(QStringLiteral("LEAKED")));
}

void InterpreterTest::aMacroThatIsNoRtfIsReported() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    writeFile(copy.folder() + QStringLiteral("/macros/plain.rtf"), "not rich");
    // The answer has to be queued before the line is entered, because the question comes up while
    // enterLine is running.
    copy.prompter.answer(Prompt::Answer::No);

    copy.enterLine(QStringLiteral("/plain"));

    QVERIFY(copy.prompter.last().title.endsWith(QStringLiteral(", 204.")));
    // The unreadable macro must not fall back to a message: neither its content nor the typed line
    // is shown.
    QCOMPARE(copy.f().rtbData->Text(), QString());
}

void InterpreterTest::languageCommands() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(QStringLiteral("/ελληνική"));
    QVERIFY(copy.p().IsGreek);
    // The choice is stored as soon as the command runs, as "1" for Greek and "0" for English.
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Language")),
             QStringLiteral("1"));

    copy.enterLine(QStringLiteral("/english"));
    QVERIFY(!copy.p().IsGreek);
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Language")),
             QStringLiteral("0"));
}

void InterpreterTest::loggingCommands() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // Logging gets an existing folder before it is switched on.
    copy.p().LogFolder = copy.makeFolder(QStringLiteral("logs"));

    copy.enterLine(QStringLiteral("/LOGDIALOGUE"));
    QVERIFY(copy.p().LogDialogue);
    QVERIFY(copy.f().mnuFileLogRecord->isChecked());
    // The same command in lower case must leave logging on; a toggle would switch it off here.
    copy.enterLine(QStringLiteral("/logdialogue"));
    QVERIFY(copy.p().LogDialogue);

    copy.enterLine(QStringLiteral("/ΌΧΙΚΑΤΑΓΡΑΦΉΔΙΑΛΌΓΟΥ"));
    QVERIFY(!copy.p().LogDialogue);
    // Switching off has a keyword of its own. This setting is stored as the word False, unlike the
    // language, which is stored as a digit.
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logdialogue")),
             QStringLiteral("False"));
}

void InterpreterTest::folderCommands() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    const QString logs = copy.makeFolder(QStringLiteral("logs"));
    const QString macros = copy.makeFolder(QStringLiteral("more macros"));
    // The folder answers are used in the order queued: the first goes to /logfolder, the second to
    // the macros command. The commands below must keep that order.
    copy.dialogs.folder(logs);
    copy.dialogs.folder(macros);

    copy.enterLine(QStringLiteral("/logfolder"));
    copy.enterLine(QStringLiteral("/ΦΆΚΕΛΛΟΣΜΑΚΡΟΕΝΤΟΛΏΝ"));

    QCOMPARE(copy.p().LogFolder, logs);
    QCOMPARE(copy.p().MacrosFolder, macros);
    // Both queued answers must have been used, so each command really opened its dialog.
    QVERIFY(copy.dialogs.allAnswered());
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

QTEST_MAIN(InterpreterTest)
#include "interpreter_test.moc"
