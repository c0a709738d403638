// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text_box.h"
#include "shell/frm_about.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

using Prompt::Answer;

// Enters slash commands as lines in the command box and checks their effect on the window, the
// help viewer, the About box and the end of the program. The commands are given in English and
// Greek and in varying letter case, all with the same quiet settings. Each test starts a fresh
// copy, enters its lines through enterLine and then reads the state back.
class WindowCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void alwaysOnTopCommandsSetTheStateTheyName_data();
    void alwaysOnTopCommandsSetTheStateTheyName();
    void helpDetailedOpensTheContents_data();
    void helpDetailedOpensTheContents();
    void helpAboutOpensTheAboutBox_data();
    void helpAboutOpensTheAboutBox();
    void exitWhileIdleEnds_data();
    void exitWhileIdleEnds();
    void exitWhileWaitingAsksFirst();
};

void WindowCommandsTest::alwaysOnTopCommandsSetTheStateTheyName_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("expected");
    QTest::newRow("on") << QStringList{QStringLiteral("/alwaysontop")} << true;
    // Entering the command a second time tells setting from toggling: a toggle would end up off
    // here. The last row does the same for the opposite command.
    QTest::newRow("on twice stays on")
        << QStringList{QStringLiteral("/ALWAYSONTOP"), QStringLiteral("/AlwaysOnTop")} << true;
    QTest::newRow("Greek on, then off") << QStringList{QStringLiteral("/πάντασεπρώτοπλάνο"),
                                                       QStringLiteral("/ΌΧΙΠΆΝΤΑΣΕΠΡΏΤΟΠΛΆΝΟ")}
                                        << false;
    QTest::newRow("off while off stays off")
        << QStringList{QStringLiteral("/notalwaysontop")} << false;
}

void WindowCommandsTest::alwaysOnTopCommandsSetTheStateTheyName() {
    QFETCH(QStringList, lines);
    QFETCH(bool, expected);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    for (const QString& line : lines)
        copy.enterLine(line);
    // The state lives in four places that have to agree: the program object, the menu's check
    // mark, the window flag and the settings file.
    QCOMPARE(copy.p().AlwaysOnTop, expected);
    QCOMPARE(copy.f().mnuToolsAlwaysOnTop->isChecked(), expected);
    QCOMPARE(copy.f().windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("AlwaysOnTop")),
             expected ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

void WindowCommandsTest::helpDetailedOpensTheContents_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << QStringLiteral("/helpdetailed");
    QTest::newRow("Greek") << QStringLiteral("/ΒΟΉΘΕΙΑΛΕΠΤΟΜΕΡΉΣ");
}

void WindowCommandsTest::helpDetailedOpensTheContents() {
    QFETCH(QString, line);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(line);
    QCOMPARE(copy.help.shown.size(), std::size_t(1));
    // Both rows expect the English help file, so the language of the typed command does not choose
    // the file.
    QCOMPARE(copy.help.shown[0].file, copy.p().EnglishHelpFile);
    QCOMPARE(copy.help.shown[0].topic, 0);
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

void WindowCommandsTest::helpAboutOpensTheAboutBox_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << QStringLiteral("/HELPABOUT");
    QTest::newRow("Greek") << QStringLiteral("/βοήθειασχετικά");
}

// The About box is modal, so enterLine does not return until it is closed. The closing step is
// therefore scheduled first and runs inside the box's own event loop.
void WindowCommandsTest::helpAboutOpensTheAboutBox() {
    QFETCH(QString, line);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    QString seen;
    int tries = 0;
    // A named std::function, so that the lambda can pass itself to the timer again. It looks at
    // most 50 times, 10 ms apart, which gives the box about half a second to appear.
    std::function<void()> closeBox = [&] {
        if (auto* box = qobject_cast<FrmAbout*>(QApplication::activeModalWidget())) {
            // The title is read before reject(), while the box is certain to exist.
            seen = box->windowTitle();
            box->reject();
        } else if (++tries < 50) {
            QTimer::singleShot(10, closeBox);
        }
    };
    QTimer::singleShot(0, closeBox);
    copy.enterLine(line);
    // If no About box was found, the text is still empty and the comparison fails.
    QCOMPARE(seen, QStringLiteral("About"));
    QVERIFY(!copy.p().isEnded());
}

void WindowCommandsTest::exitWhileIdleEnds_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << QStringLiteral("/exit");
    QTest::newRow("Greek") << QStringLiteral("/έξοδος");
}

// No answer is queued, because an idle program must end without asking.
void WindowCommandsTest::exitWhileIdleEnds() {
    QFETCH(QString, line);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(line);
    QVERIFY(copy.p().isEnded());
    QVERIFY(copy.prompter.records().empty());
}

void WindowCommandsTest::exitWhileWaitingAsksFirst() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.p().IsWaiting = true;
    // The port is set because the question asked while waiting names it.
    copy.p().LocalPort = 5000;
    copy.prompter.answer(Answer::No);
    copy.enterLine(QStringLiteral("/EXIT"));
    QVERIFY(!copy.p().isEnded());
    // The command box is emptied even though the exit was refused.
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
    QCOMPARE(copy.prompter.last().title, QStringLiteral("Command '/EXIT'"));
    // The No left the program waiting, so the second command, now in Greek, asks again and needs
    // an answer of its own.
    copy.prompter.answer(Answer::Yes);
    copy.enterLine(QStringLiteral("/ΈΞΟΔΟΣ"));
    QVERIFY(copy.p().isEnded());
}

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
