// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/error_reporter.h"

#include "core/run_handler.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/shape.h"
#include "platform/socket_control.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QDialog>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <utility>

namespace {

// Exercises how a failure is reported: what ReportError puts in its box, what state the program is
// in by then, and how RunHandler goes on after the answer. Each test starts its own TestCopy,
// queues answers on the scripted prompter, provokes a failure and then reads the recorded boxes
// and the program's state. Answers must be queued before the failing call, because the box is
// answered inside it. No keeps the copy running, while Yes ends it and stops the enclosing
// handlers as well.
const QString CrLf = QStringLiteral("\r\n");

// The report as the person reads it, built from its fixed pieces.
QString englishReport(const QString& number, const QString& description) {
    // The pieces are joined with + and not with arg(), so a description that itself holds %1 stays
    // as it is in the expected text.
    return QStringLiteral("Error condition ") + number + QStringLiteral(" with the description '") +
           description + QStringLiteral("' has occured.") + CrLf + CrLf +
           QStringLiteral("The application cannot perform the requested operation.") + CrLf + CrLf +
           QStringLiteral(
               "Do you want to shut down the application and return to the Windows environment?");
}

// Takes the number and the description in the same order as the English report, but puts the
// description in guillemets and has its own wording for the three paragraphs.
QString greekReport(const QString& number, const QString& description) {
    return QStringLiteral("Παρουσιάσθηκε το σφάλμα με αριθμό ") + number +
           QStringLiteral(" και περιγραφή «") + description + QStringLiteral("».") + CrLf + CrLf +
           QStringLiteral("Η εφαρμογή δεν μπορεί να εκτελέσει την εργασία που ζητήσατε.") + CrLf +
           CrLf +
           QStringLiteral("Θέλετε να διακοπεί η λειτουργία της εφαρμογής και να επιστρέψετε στο "
                          "περιβάλλον των Windows;");
}

// A handler step that fails, as a file or socket operation does.
void failingStep(int number, const char* description) {
    // The exception leaves the handler body at once, so a statement placed after this call in the
    // same body does not run. The tests use that to see whether a body was resumed.
    throw Failure(number, QString::fromLatin1(description));
}

// Holds what the program looked like while the box was up. anyFlag starts as true, the opposite of
// what the test expects, so a callback that did not run makes the test fail and cannot pass
// unnoticed.
struct SeenAtTheBox {
    bool anyFlag = true;
    OleColor border = 0;
    OleColor fill = 0;
    int socketState = -1;
    QString connectionLabels;
};

} // namespace

// The tests share no state: each one builds its own copy, so a copy that a Yes has ended cannot
// influence the next test.
class ErrorReporterTest : public QObject {
    Q_OBJECT

private slots:
    void theReportSaysWhatHappenedWhere_data() {
        QTest::addColumn<bool>("greek");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        const QString mismatch = QStringLiteral("Type mismatch");
        QTest::newRow("English") << false << 13 << mismatch
                                 << englishReport(QStringLiteral("13"), mismatch);
        QTest::newRow("Greek") << true << 13 << mismatch
                               << greekReport(QStringLiteral("13"), mismatch);
        const QString automation = QStringLiteral("Automation error");
        // The value still fits a 32-bit int, whose minimum is -2147483648. The report must show a
        // minus sign and bare digits, without grouping or hexadecimal.
        QTest::newRow("negative number in plain decimal")
            << false << -2147467259 << automation
            << englishReport(QStringLiteral("-2147467259"), automation);
        QTest::newRow("Greek, negative number")
            << true << -5 << automation << greekReport(QStringLiteral("-5"), automation);
        // If the report were filled in by successive arg() calls, the %1 or %2 inside the
        // description could be replaced by a later argument. This row demands that the description
        // comes through unchanged.
        const QString placeholders = QStringLiteral("100%1 %2 sure");
        QTest::newRow("description taken as it is")
            << false << 70 << placeholders << englishReport(QStringLiteral("70"), placeholders);
    }

    void theReportSaysWhatHappenedWhere() {
        QFETCH(bool, greek);
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        // The flag is set directly and the language menu is not used, so the report's wording has
        // to follow IsGreek alone.
        copy.p().IsGreek = greek;
        copy.prompter.answer(Prompt::Answer::No);
        // The fourth argument names the place of the failure and shows up in the title: "221"
        // gives "Parlavox, 221.".
        ReportError(copy.p(), number, description, QStringLiteral("221"), *copy.f().sckControl);

        // The cast gives both sides of QCOMPARE the same type. A count of 1 also rules out a
        // second box after the No.
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        const ScriptedPrompter::Record& report = copy.prompter.last();
        QCOMPARE(report.text, expected);
        QCOMPARE(report.title, QStringLiteral("Parlavox, 221."));
        QCOMPARE(report.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(report.icon, Prompt::Icon::Question);
        QCOMPARE(report.defaultButton, Prompt::Answer::No);
        QCOMPARE(report.guard, Prompt::Guard::TypeAhead);
    }

    void beforeTheTextsAreAppliedTheTitleBeginsWithTheComma() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        // The title is ProgramTitle, a comma and a space, the place and a full stop. With an empty
        // ProgramTitle and place 203 that leaves ", 203.".
        copy.p().ProgramTitle.clear();
        copy.prompter.answer(Prompt::Answer::No);
        ReportError(copy.p(), 13, QStringLiteral("Type mismatch"), QStringLiteral("203"),
                    *copy.f().sckControl);
        QCOMPARE(copy.prompter.last().title, QStringLiteral(", 203."));
    }

    void theConnectionIsIdleBeforeTheBoxAppears() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        Parlavox& p = copy.p();
        FrmMain& f = copy.f();
        // From here to Listen() the copy is dressed up by hand as one that waits for a call, so
        // that each part of the reset has something to change.
        p.IsWaiting = true;
        f.shpStatus->setBorderColor(OleColors::Yellow);
        f.shpStatus->setFillColor(OleColors::Yellow);
        f.lblLocalPort->setText(QStringLiteral("5000"));
        f.lblRemoteIP->setText(QStringLiteral("10.0.0.7"));
        f.lblRemotePort->setText(QStringLiteral("1234"));
        f.lblStatus->setText(QStringLiteral("Local port: 5000. Waiting for an incoming call..."));
        // Port 0 lets the system pick a free port, so the test does not depend on 5000 being
        // available. The 5000 above is just label text.
        f.sckControl->setLocalPort(0);
        f.sckControl->Listen();
        // Confirms the starting point. Without it, a closed socket at the box could mean that the
        // socket had not been listening at all.
        QCOMPARE(f.sckControl->State(), int(SocketControl::sckListening));

        SeenAtTheBox seen;
        // The state has to be sampled while the box is up. Looking after ReportError returns could
        // not tell a reset made before the box from one made after the answer.
        copy.prompter.whenShown = [&](const ScriptedPrompter::Record&) {
            seen.anyFlag = p.IsWaiting || p.IsCalling || p.IsConnected;
            seen.border = f.shpStatus->BorderColor();
            seen.fill = f.shpStatus->FillColor();
            seen.socketState = f.sckControl->State();
            // Joined into one string, the three labels come out empty exactly when each of them is
            // empty, so one comparison covers them all.
            seen.connectionLabels =
                f.lblLocalPort->text() + f.lblRemoteIP->text() + f.lblRemotePort->text();
        };
        copy.prompter.answer(Prompt::Answer::No);
        ReportError(p, 10048, QStringLiteral("Address in use"), QStringLiteral("205"),
                    *f.sckControl);

        QVERIFY(!seen.anyFlag);
        QCOMPARE(seen.border, OleColors::Red);
        QCOMPARE(seen.fill, OleColors::Red);
        QCOMPARE(seen.socketState, int(SocketControl::sckClosed));
        QCOMPARE(seen.connectionLabels, QString());
        // The status line keeps the last event.
        QCOMPARE(f.lblStatus->text(),
                 QStringLiteral("Local port: 5000. Waiting for an incoming call..."));
    }

    void answeringNoKeepsTheCopyRunning_data() {
        // Closing travels as an int and is turned back with Closing(closing), so the enum itself
        // need not be a column type.
        QTest::addColumn<int>("closing");
        QTest::addColumn<bool>("focusInCommandBox");
        // With Closing::Focus the handler finishes by moving the focus to the command box, even
        // after a failure. With Closing::None the focus stays where it was.
        QTest::newRow("focus") << int(Closing::Focus) << true;
        QTest::newRow("none") << int(Closing::None) << false;
    }

    void answeringNoKeepsTheCopyRunning() {
        QFETCH(int, closing);
        QFETCH(bool, focusInCommandBox);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        Parlavox& p = copy.p();
        FrmMain& f = copy.f();
        // Starting from chkBold makes the two rows distinguishable: the focus either moves to
        // rtbCommands or visibly stays here.
        f.chkBold->setFocus();
        // The spy has to be attached before the handler runs, or an ended signal sent during the
        // call would be missed.
        QSignalSpy ended(&p, &Parlavox::ended);
        bool rest = false;
        copy.prompter.answer(Prompt::Answer::No);
        RunHandler(p, "226", Closing(closing), [&] {
            failingStep(ErrorNumber::Overflow, "Overflow");
            rest = true;
        });

        QVERIFY(!rest);
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 226."));
        QVERIFY(!p.isEnded());
        QCOMPARE(ended.count(), 0);
        QVERIFY(f.isVisible());
        // focusWidget() names the child that holds the focus within the window, even when the
        // window is not the active one. The casts give both branches of the conditional a common
        // type.
        QCOMPARE(f.focusWidget(), focusInCommandBox ? static_cast<QWidget*>(f.rtbCommands)
                                                    : static_cast<QWidget*>(f.chkBold));
    }

    void answeringYesEndsTheCopyWithoutTheExitQuestion() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        Parlavox& p = copy.p();
        FrmMain& f = copy.f();
        // Just the flag is set, with no real connection behind it. It must be false afterwards,
        // and the single record at the end shows that no exit question followed the report.
        p.IsConnected = true;
        QSignalSpy ended(&p, &Parlavox::ended);
        copy.prompter.answer(Prompt::Answer::Yes);
        RunHandler(p, "209", Closing::Focus,
                   [&] { failingStep(ErrorNumber::SocketConnectionReset, "Connection reset"); });

        QVERIFY(p.isEnded());
        // Ending must be announced exactly once, since listeners such as event loops react to this
        // signal.
        QCOMPARE(ended.count(), 1);
        QVERIFY(!f.isVisible());
        QVERIFY(!p.IsConnected);
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
    }

    void aNestedHandlerStopsEveryHandlerAfterYes() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        Parlavox& p = copy.p();
        bool innerResumed = false;
        bool outerResumed = false;
        copy.prompter.answer(Prompt::Answer::Yes);
        // The inner body fails and its handler shows the box. The Yes ends the copy, and that must
        // stop both the inner body and the statement after the inner RunHandler.
        RunHandler(p, "204", Closing::Focus, [&] {
            RunHandler(p, "207", Closing::Focus, [&] {
                failingStep(ErrorNumber::PermissionDenied, "Permission denied");
                innerResumed = true;
            });
            outerResumed = true;
        });

        QVERIFY(!innerResumed);
        QVERIFY(!outerResumed);
        QVERIFY(p.isEnded());
        // One record, titled with the inner place 207, shows that the outer handler did not take
        // the stop for a failure of its own and report it again as 204.
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 207."));
    }

    void aNestedHandlerThatReportsLetsItsCallerGoOnAfterNo() {
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        Parlavox& p = copy.p();
        bool outerResumed = false;
        copy.prompter.answer(Prompt::Answer::No);
        RunHandler(p, "204", Closing::Focus, [&] {
            // After a No the inner handler has dealt with the failure and returns normally, so the
            // outer body goes on to its next statement.
            RunHandler(p, "207", Closing::Focus,
                       [&] { failingStep(ErrorNumber::PermissionDenied, "Permission denied"); });
            outerResumed = true;
        });

        QVERIFY(outerResumed);
        QVERIFY(!p.isEnded());
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
    }

    void aCopyEndedWhileAMessageBoxIsOpenStopsTheHandlerThatAsked_data() {
        QTest::addColumn<bool>("bodyFails");
        QTest::addColumn<QStringList>("titles");
        // The outer box comes first in each list because it is recorded before whenShown runs, and
        // the failing tick inside that callback adds 226 after it.
        QTest::newRow("a question of the handler")
            << false << QStringList{QStringLiteral("Question"), QStringLiteral("Parlavox, 226.")};
        QTest::newRow("the handler's own failure report")
            << true
            << QStringList{QStringLiteral("Parlavox, 204."), QStringLiteral("Parlavox, 226.")};
    }

    void aCopyEndedWhileAMessageBoxIsOpenStopsTheHandlerThatAsked() {
        QFETCH(bool, bodyFails);
        QFETCH(QStringList, titles);
        TestCopy copy(TestCopy::quietSettings());
        copy.start();
        Parlavox& p = copy.p();
        bool resumed = false;
        bool inner = false;
        // The first box runs an event loop of its own, in which a timer tick fails.
        copy.prompter.whenShown = [&](const ScriptedPrompter::Record&) {
            // exchange stores true and returns the old value. The first box gets false and goes
            // on, while the tick's own box gets true and returns, which keeps the callback from
            // nesting without end.
            if (std::exchange(inner, true))
                return;
            // Stands in for the event loop of a real message box, since the scripted prompter
            // answers without one here.
            QDialog box;
            // The program's event loops all leave once the copy has ended, after the event.
            QObject::connect(&p, &Parlavox::ended, &box, &QDialog::reject, Qt::QueuedConnection);
            // A zero timer does not fire at once but when box.exec() starts handling events, so
            // the failure happens inside the nested loop, as with a real timer.
            QTimer::singleShot(0, &p, [&p] {
                RunHandler(p, "226", Closing::Focus,
                           [] { failingStep(ErrorNumber::Overflow, "Overflow"); });
            });
            // Returns once the copy has ended and the queued reject has arrived. Without that
            // connection the loop would keep running.
            box.exec();
        };
        // Qt warns when an exception escapes through its event handling. Any warning that mentions
        // one fails the test, so the handler's stop may not leave by that way.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("exception")));
        // The answers are queued in order of use, not of appearance: the tick's box opens second
        // but is answered first, while the first box is still inside whenShown.
        copy.prompter.answer(Prompt::Answer::Yes); // the tick's failure report
        copy.prompter.answer(Prompt::Answer::No);  // the first box
        // In the failing row the body throws before the question, so the first box is the report
        // titled 204. In the other row it is the question itself. Either way the copy ends while
        // that box is open.
        RunHandler(p, "204", Closing::Focus, [&] {
            if (bodyFails)
                failingStep(ErrorNumber::PermissionDenied, "Permission denied");
            p.prompter().messageBox(QStringLiteral("Go on?"), QStringLiteral("Question"),
                                    Prompt::Buttons::YesNo, Prompt::Icon::Question,
                                    Prompt::Answer::No);
            // Reached if messageBox returns normally. The No alone would allow that, so a false
            // value here shows that the ended copy stopped the body.
            resumed = true;
        });

        QCOMPARE(copy.prompter.titles(), titles);
        QVERIFY(p.isEnded());
        QVERIFY(!resumed);
    }
};

// The tests show a main window and move the focus, so they need the widget application this macro
// sets up.
QTEST_MAIN(ErrorReporterTest)
#include "error_reporter_test.moc"
