// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/parlavox.h"
#include "platform/failure.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QTest>

namespace {

// Makes a menu handler fail while its input box or dialog is up, then checks the report the user
// gets. A row names the menu item, the kind of prompt that fails and the expected title, whose
// number tells the handlers apart. The scripted prompter or dialogs throw from their whenShown
// hook, the exception passes into the handler, and the report arrives at the same scripted
// prompter, where the test reads it.
enum class Prompting { InputBox, Dialog };

QAction* itemNamed(FrmMain& f, const QString& name) {
    return f.findChild<QAction*>(name);
}

} // namespace

Q_DECLARE_METATYPE(Prompting)

// A failure inside a handler is reported under that handler's own location code, and the
// keyboard focus then goes back to the command box.
class ReportedFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void aFailingHandlerReportsItsCode_data();
    void aFailingHandlerReportsItsCode();
};

void ReportedFailuresTest::aFailingHandlerReportsItsCode_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<Prompting>("failing");
    QTest::addColumn<QString>("title");

    QTest::newRow("nickname") << "mnuToolsNick" << Prompting::InputBox << "Parlavox, 232.";
    QTest::newRow("font size") << "mnuFormatFontSize" << Prompting::InputBox << "Parlavox, 235.";
    QTest::newRow("font colour") << "mnuFormatFontColor" << Prompting::Dialog << "Parlavox, 230.";
    QTest::newRow("font settings")
        << "mnuFormatFontSettings" << Prompting::Dialog << "Parlavox, 221.";
    QTest::newRow("commands back colour")
        << "mnuFormatBackcolorCommands" << Prompting::Dialog << "Parlavox, 222.";
    QTest::newRow("dialogue back colour")
        << "mnuFormatBackcolorDialogue" << Prompting::Dialog << "Parlavox, 223.";
}

void ReportedFailuresTest::aFailingHandlerReportsItsCode() {
    QFETCH(QString, item);
    QFETCH(Prompting, failing);
    QFETCH(QString, title);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();
    const Failure failure(ErrorNumber::PermissionDenied, QStringLiteral("Permission denied"));
    if (failing == Prompting::Dialog) {
        copy.dialogs.whenShown = [&] { throw failure; };
    } else {
        // The report goes through this same prompter, so the hook throws for input boxes alone;
        // throwing for the report too would break the very message under test.
        copy.prompter.whenShown = [&](const ScriptedPrompter::Record& shown) {
            if (shown.kind == ScriptedPrompter::Record::Kind::Input)
                throw failure;
        };
    }
    // The answer is for the report, which appears while trigger() is still running, so it has to
    // be queued beforehand.
    copy.prompter.answer(Prompt::Answer::No);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Focus starts in another box, so finding it in rtbCommands at the end proves that it was
    // moved.
    f.rtbData->setFocus();

    itemNamed(f, item)->trigger();

    QCOMPARE(copy.prompter.last().title, title);
    QVERIFY2(copy.prompter.last().text.contains(QStringLiteral("'Permission denied'")),
             qPrintable(copy.prompter.last().text));
    QVERIFY(copy.prompter.allAnswered());
    QVERIFY(f.rtbCommands->hasFocus());
}

QTEST_MAIN(ReportedFailuresTest)
#include "reported_failures_test.moc"
