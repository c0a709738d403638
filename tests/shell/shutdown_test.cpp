// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/shutdown.h"

#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>

using Prompt::Answer;

namespace {

// Checks how the program ends when the main window is closed, the File menu's exit action is
// triggered, or CommandExit is called directly. Each test starts its own TestCopy and works on the
// Parlavox object inside it. Where a question is expected, the test first sets a connection state
// and queues the prompter's answers, because the prompt is raised while the exit call is still
// running. Afterwards it reads back the recorded prompts, the state flags, the form's widgets and,
// in one case, the log file.
enum class State { Idle, Waiting, Calling, Connected };

void enter(Parlavox& p, State state) {
    p.LocalPort = 5000;
    p.RemoteHost = QStringLiteral("peer.example");
    p.RemoteIP = QStringLiteral("10.0.0.2");
    p.RemotePort = 6000;
    p.IsWaiting = state == State::Waiting;
    p.IsCalling = state == State::Calling;
    p.IsConnected = state == State::Connected;
}

// The ending shared by the three English questions. The comparison is exact, so the two leading CR
// LF pairs count as much as the words.
const QString englishQuestion = QStringLiteral(
    "\r\n\r\nDo you really want to shut down the application and return to the Windows "
    "environment?");
const QString greekQuestion = QStringLiteral(
    "\r\n\r\nΘέλετε πράγματι να κλείσετε την εφαρμογή και να επιστρέψετε στο περιβάλλον των "
    "Windows;");

} // namespace

// Lets QTest store the enum in a QVariant for its data columns. The macro has to stand at global
// scope, outside the unnamed namespace, and before addColumn<State> is used.
Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Prompt::Answer)

class ShutdownTest : public QObject {
    Q_OBJECT

private slots:
    void theCloseButtonAsksInEveryBusyState_data();
    void theCloseButtonAsksInEveryBusyState();
    void idleEndsAtOnceWithoutAQuestion();
    void yesWhileConnectedRecordsTheDisconnection();
    void fileExitAsksTheSameQuestion();
    void aLogLineThatCannotBeWrittenIsReportedAndTheExitGoesOn();
};

// Crosses three busy states with two answers for six English rows, then adds three Greek rows and
// one with two flags set, ten in all. Texts are compared character for character, so a change of
// wording in the program has to be repeated here.
void ShutdownTest::theCloseButtonAsksInEveryBusyState_data() {
    QTest::addColumn<State>("state");
    QTest::addColumn<bool>("greek");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<bool>("alsoConnected");
    const QString waiting =
        QStringLiteral("You are currently waiting for an incoming call on port 5000.") +
        englishQuestion;
    const QString calling =
        QStringLiteral("You have placed a call to the remote computer peer.example, on port 6000 "
                       "and are currently waiting for a response.") +
        englishQuestion;
    const QString connected =
        QStringLiteral("You are curently connected to the remote computer at address 10.0.0.2, on "
                       "port 6000 and the connection is still active.") +
        englishQuestion;
    for (Answer answer : {Answer::No, Answer::Yes}) {
        // Goes into the row name, so that the two rows of one state can be told apart in the test
        // output.
        const QString said = answer == Answer::Yes ? QStringLiteral("Yes") : QStringLiteral("No");
        QTest::newRow(qPrintable(QStringLiteral("waiting, ") + said))
            << State::Waiting << false << answer << waiting << false;
        QTest::newRow(qPrintable(QStringLiteral("calling, ") + said))
            << State::Calling << false << answer << calling << false;
        QTest::newRow(qPrintable(QStringLiteral("connected, ") + said))
            << State::Connected << false << answer << connected << false;
    }
    QTest::newRow("Greek, waiting, No")
        << State::Waiting << true << Answer::No
        << QStringLiteral("Βρίσκεσθε σε αναμονή για εισερχόμενη κλήση μέσω της θύρας 5000.") +
               greekQuestion
        << false;
    QTest::newRow("Greek, calling, Yes")
        << State::Calling << true << Answer::Yes
        << QStringLiteral("Έχετε καλέσει τον απομακρυσμένο υπολογιστή peer.example, μέσω της "
                          "θύρας 6000 και αναμένετε απάντηση.") +
               greekQuestion
        << false;
    QTest::newRow("Greek, connected, No")
        << State::Connected << true << Answer::No
        << QStringLiteral("Έχετε συνδεθεί με τον απομακρυσμένο υπολογιστή στην διεύθυνση "
                          "10.0.0.2, μέσω της θύρας 6000 και η σύνδεση αυτή είναι ενεργός.") +
               greekQuestion
        << false;
    // A waiting flag decides before the others.
    QTest::newRow("waiting and connected: the wait is named")
        << State::Waiting << false << Answer::No << waiting << true;
}

void ShutdownTest::theCloseButtonAsksInEveryBusyState() {
    QFETCH(State, state);
    QFETCH(bool, greek);
    QFETCH(Answer, answer);
    QFETCH(QString, expectedText);
    QFETCH(bool, alsoConnected);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();
    copy.p().IsGreek = greek;
    enter(copy.p(), state);
    // Has to follow enter(), which assigns IsConnected from the state and would undo it. In the
    // last row this leaves both IsWaiting and IsConnected true.
    copy.p().IsConnected = copy.p().IsConnected || alsoConnected;
    // Marker texts for the two widgets: a refused exit must empty the command box but leave the
    // status line as it was.
    f.rtbCommands->setText(QStringLiteral("half a line"));
    f.lblStatus->setText(QStringLiteral("status before"));
    copy.prompter.answer(answer);

    // After No, close() must return false. After Yes this line accepts either result, and the
    // outcome is checked further down through isEnded() and isVisible().
    QVERIFY(!f.close() || answer == Answer::Yes);

    const auto& asked = copy.prompter.last();
    QCOMPARE(asked.text, expectedText);
    QCOMPARE(asked.title, greek ? QStringLiteral("Εντολή «/EXIT» ή «/ΈΞΟΔΟΣ»")
                                : QStringLiteral("Command '/EXIT'"));
    QCOMPARE(asked.buttons, Prompt::Buttons::YesNo);
    QCOMPARE(asked.icon, Prompt::Icon::Question);
    // With No as the default, pressing Enter at the question keeps the program running.
    QCOMPARE(asked.defaultButton, Answer::No);
    if (answer == Answer::No) {
        QVERIFY(!copy.p().isEnded());
        QVERIFY(f.isVisible());
        QVERIFY(!copy.p().ExitConfirmed);
        QCOMPARE(f.rtbCommands->Text(), QString());
        QCOMPARE(f.focusWidget(), f.rtbCommands);
        QCOMPARE(f.lblStatus->text(), QStringLiteral("status before"));
        QCOMPARE(copy.p().IsWaiting, state == State::Waiting);
        QCOMPARE(copy.p().IsCalling, state == State::Calling);
    } else {
        QVERIFY(copy.p().ExitConfirmed);
        QVERIFY(copy.p().isEnded());
        QVERIFY(!f.isVisible());
        // The unload handler has returned the connection to idle.
        QVERIFY(!copy.p().IsWaiting && !copy.p().IsCalling && !copy.p().IsConnected);
        // Comparing two booleans tests both directions at once: after waiting or calling the old
        // status text must still stand, and after a connection it must have been replaced.
        QCOMPARE(f.lblStatus->text() == QStringLiteral("status before"), state != State::Connected);
    }
}

// No answer is queued, since with all three flags false the close must go through without any
// prompt.
void ShutdownTest::idleEndsAtOnceWithoutAQuestion() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    QVERIFY(copy.f().close());
    QVERIFY(copy.prompter.records().empty());
    QVERIFY(copy.p().isEnded());
    QVERIFY(!copy.f().isVisible());
}

void ShutdownTest::yesWhileConnectedRecordsTheDisconnection() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    enter(p, State::Connected);
    // The log's name is appended to LogFolder without a separator, so the folder string has to
    // bring its own at the end.
    p.LogFolder = copy.makeFolder(QStringLiteral("logs"));
    p.LogDialogue = true;
    p.LogActive = true;
    p.LogFileName = QStringLiteral("Peer");
    QFile log(p.LogFolder + QStringLiteral("Peer.txt"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    // Earlier content shows whether the exit appends to the log: the file must still begin with
    // this line, directly followed by the bracket of the new time stamp.
    log.write("earlier line\r\n");
    // Closing flushes the line to disk before the program opens the same file, and lets this
    // object be opened again for reading.
    log.close();
    copy.prompter.answer(Answer::Yes);
    FrmMain& f = copy.f();

    // Calling the command directly, not through close(), makes the stage before the unload
    // visible: ExitConfirmed is already set while isEnded() is still false.
    CommandExit(p, *f.sckControl, *f.rtbData, *f.rtbCommands, false);

    const QString status =
        QStringLiteral("Remote computer IP address / port: 10.0.0.2 / 6000. Disconnected.");
    QCOMPARE(f.lblStatus->text(), status);
    QVERIFY(p.ExitConfirmed);
    QVERIFY(!p.LogActive);
    QVERIFY(!p.isEnded()); // the caller unloads
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY(text.startsWith(QStringLiteral("earlier line\r\n[")));
    // The last line must be a bracketed date and time, five asterisks, a space, the status text
    // and CR LF. The status is escaped because its dots would otherwise match any character.
    QVERIFY2(text.contains(QRegularExpression(
                 QStringLiteral("\\r\\n\\[\\d{4}-\\d{2}-\\d{2}_\\d{2}:\\d{2}:\\d{2}\\]\\*{5} ") +
                 QRegularExpression::escape(status) + QStringLiteral("\\r\\n$"))),
             qPrintable(text));
}

void ShutdownTest::fileExitAsksTheSameQuestion() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    enter(copy.p(), State::Waiting);
    // A leftover argument from another command, to show that the menu action replaces it with its
    // own.
    copy.p().CommandArgument = QStringLiteral("/NICK Someone");
    copy.prompter.answer(Answer::No);
    copy.f().mnuFileExit->trigger();
    QVERIFY(!copy.p().isEnded());
    QCOMPARE(copy.p().CommandArgument, QStringLiteral("/EXIT"));
    copy.prompter.answer(Answer::Yes);
    copy.f().mnuFileExit->trigger();
    QVERIFY(copy.p().isEnded());
    // One question for each trigger: the No left the program waiting, so the second attempt had to
    // ask again.
    QCOMPARE(copy.prompter.records().size(), std::size_t(2));
}

void ShutdownTest::aLogLineThatCannotBeWrittenIsReportedAndTheExitGoesOn() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    enter(p, State::Connected);
    p.LogDialogue = true;
    p.LogActive = true;
    // This folder is never created, so the line about the disconnection cannot be written.
    p.LogFolder = copy.folder() + QStringLiteral("/no such folder/");
    p.LogFileName = QStringLiteral("Peer");
    copy.prompter.answer(Answer::Yes); // the exit question
    copy.prompter.answer(Answer::No);  // the failure report of the log line
    // The log's own error branch reports; the person still asked to leave.
    QVERIFY(copy.f().close());
    // The exit question and the failure report make two. The No belongs to the report and does not
    // take back the Yes given to the exit.
    QCOMPARE(copy.prompter.records().size(), std::size_t(2));
    QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 240."));
    QVERIFY(copy.p().isEnded());
}

QTEST_MAIN(ShutdownTest)
#include "shutdown_test.moc"
