// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/clearing.h"
#include "core/parlavox.h"
#include "core/stamps.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QFile>
#include <QTest>

namespace {

// Checks the date and time stamps and the clearing of the two text boxes, each through its menu
// item and through typed commands in English and Greek. The small helpers turn a Stamp into its
// menu item, its flag in the program and its key in the settings file, so one test body serves
// both stamps. The tests start a copy, act on it, and compare the places where the state shows:
// the flag, the check mark, the saved text or the boxes.
enum class Stamp { Date, Time };

QAction& itemOf(FrmMain& f, Stamp stamp) {
    return stamp == Stamp::Date ? *f.mnuToolsDate : *f.mnuToolsTime;
}

bool stampOf(const Parlavox& p, Stamp stamp) {
    return stamp == Stamp::Date ? p.UseDateStamp : p.UseTimeStamp;
}

QString keyOf(Stamp stamp) {
    return stamp == Stamp::Date ? QStringLiteral("DateStamp") : QStringLiteral("TimeStamp");
}

} // namespace

Q_DECLARE_METATYPE(Stamp)

class StampsAndClearingTest : public QObject {
    Q_OBJECT

private slots:
    void menuItemsToggle_data();
    void menuItemsToggle();
    void commandsReachTheirState_data();
    void commandsReachTheirState();
    void theNextEntryShowsTheChange();
    void clearDialogue_data();
    void clearDialogue();
    void clearCommands_data();
    void clearCommands();
};

void StampsAndClearingTest::menuItemsToggle_data() {
    QTest::addColumn<Stamp>("stamp");
    QTest::newRow("date") << Stamp::Date;
    QTest::newRow("time") << Stamp::Time;
}

void StampsAndClearingTest::menuItemsToggle() {
    QFETCH(Stamp, stamp);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    QAction& item = itemOf(copy.f(), stamp);
    // Both stamps are on after starting with these settings; the first trigger therefore switches
    // off and the second on.
    QVERIFY(item.isChecked());

    item.trigger();
    QVERIFY(!stampOf(copy.p(), stamp));
    QVERIFY(!item.isChecked());
    // The file is read after each switch, so the setting must be saved at once and not at exit.
    QCOMPARE(copy.setting(QStringLiteral("General"), keyOf(stamp)), QStringLiteral("False"));

    item.trigger();
    QVERIFY(stampOf(copy.p(), stamp));
    QVERIFY(item.isChecked());
    QCOMPARE(copy.setting(QStringLiteral("General"), keyOf(stamp)), QStringLiteral("True"));
}

void StampsAndClearingTest::commandsReachTheirState_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Stamp>("stamp");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");

    QTest::newRow("/DATE while off") << "/DATE" << Stamp::Date << false << true;
    // Repeating a command changes nothing: /DATE while the stamp is on leaves it on, unlike the
    // menu item, which would switch it off.
    QTest::newRow("/DATE while on") << "/date" << Stamp::Date << true << true;
    QTest::newRow("/NODATE while on") << "/NODATE" << Stamp::Date << true << false;
    QTest::newRow("/NODATE while off") << "/NODATE" << Stamp::Date << false << false;
    QTest::newRow("/TIME while off") << "/TIME" << Stamp::Time << false << true;
    QTest::newRow("/NOTIME while on") << "/NoTime" << Stamp::Time << true << false;
    // The rows mix upper and lower case in both alphabets, so a command has to be recognised in
    // either.
    QTest::newRow("/ΗΜΕΡΟΜΗΝΊΑ") << "/ημερομηνία" << Stamp::Date << false << true;
    QTest::newRow("/ΌΧΙΗΜΕΡΟΜΗΝΊΑ") << "/ΌΧΙΗΜΕΡΟΜΗΝΊΑ" << Stamp::Date << true << false;
    QTest::newRow("/ΏΡΑ") << "/ώρα" << Stamp::Time << false << true;
    QTest::newRow("/ΌΧΙΏΡΑ") << "/ΌΧΙΏΡΑ" << Stamp::Time << true << false;
}

void StampsAndClearingTest::commandsReachTheirState() {
    QFETCH(QString, command);
    QFETCH(Stamp, stamp);
    QFETCH(bool, before);
    QFETCH(bool, after);
    const QString key = keyOf(stamp);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // The copy starts with the stamp on, so one switch through the menu gives the off state; the
    // check after it confirms the starting point before the command is entered.
    if (!before)
        itemOf(copy.f(), stamp).trigger();
    QCOMPARE(stampOf(copy.p(), stamp), before);

    copy.enterLine(command);

    QCOMPARE(stampOf(copy.p(), stamp), after);
    QCOMPARE(itemOf(copy.f(), stamp).isChecked(), after);
    QCOMPARE(copy.setting(QStringLiteral("General"), key),
             after ? QStringLiteral("True") : QStringLiteral("False"));
    // A command that was carried out leaves the command box empty, ready for the next line.
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

void StampsAndClearingTest::theNextEntryShowsTheChange() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("/NODATE"));
    copy.enterLine(QStringLiteral("/NOTIME"));

    copy.enterLine(QStringLiteral("plain"));

    // The whole text is compared, so it also shows that neither command left a line of its own in
    // the dialogue.
    QCOMPARE(copy.f().rtbData->Text(), QStringLiteral("<Tester>plain"));
}

void StampsAndClearingTest::clearDialogue_data() {
    QTest::addColumn<QString>("command"); // empty: the menu item
    QTest::newRow("menu item") << "";
    QTest::newRow("English command") << "/CLEARDIALOGUE";
    QTest::newRow("Greek command") << "/καθάρισμαδιαλόγου";
}

void StampsAndClearingTest::clearDialogue() {
    QFETCH(QString, command);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    // Logging is switched on by setting the fields directly, and before the first line is entered,
    // so that this line reaches the log.
    p.LogDialogue = true;
    p.LogActive = true;
    p.LogFolder = copy.makeFolder(QStringLiteral("logs"));
    p.LogFileName = QStringLiteral("Ann");
    copy.enterLine(QStringLiteral("logged"));

    if (command.isEmpty())
        copy.f().mnuToolsClearDialogue->trigger();
    else
        copy.enterLine(command);

    QCOMPARE(copy.f().rtbData->Text(), QString());
    // The name is added to LogFolder with no separator between, so the folder text has to end with
    // one.
    QFile log(p.LogFolder + QStringLiteral("Ann.txt"));
    QVERIFY(log.open(QIODevice::ReadOnly));
    // The ending is compared because the stamps are on and put a changing date and time before the
    // name; clearing the box must leave this logged line alone.
    QVERIFY(log.readAll().endsWith("<Tester>logged\r\n"));
    // Entry 0 holds the number of lines entered, as text: "logged" makes it 1, and a typed command
    // counts as one more, giving 2. Clearing the dialogue does not reset it.
    QCOMPARE(p.History[0], command.isEmpty() ? QStringLiteral("1") : QStringLiteral("2"));
}

void StampsAndClearingTest::clearCommands_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("menu item") << "menu";
    QTest::newRow("English command") << "/CLEARCOMMANDS";
    QTest::newRow("Greek command") << "/ΚΑΘΆΡΙΣΜΑΕΝΤΟΛΩΝ";
    QTest::newRow("Esc") << "Esc";
}

void StampsAndClearingTest::clearCommands() {
    QFETCH(QString, way);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("kept in the history"));
    RichTextBox& commands = *copy.f().rtbCommands;

    if (way == QStringLiteral("menu")) {
        // The box is filled first, so that there is something to clear and an empty result means
        // something.
        commands.setText(QStringLiteral("typed"));
        copy.f().mnuToolsClearCommands->trigger();
    } else if (way == QStringLiteral("Esc")) {
        commands.setText(QStringLiteral("typed"));
        QTest::keyClick(&commands, Qt::Key_Escape);
    } else {
        copy.enterLine(way);
    }

    QCOMPARE(commands.Text(), QString());
    // Clearing empties the box and not the history, where the first line entered stands at index
    // 1.
    QVERIFY(copy.p().History[1].contains(QStringLiteral("kept in the history")));
    // One name in the dialogue means one entry: neither the text that was cleared nor the command
    // was sent as a line.
    QCOMPARE(copy.f().rtbData->Text().count(QStringLiteral("<Tester>")), 1);
}

QTEST_MAIN(StampsAndClearingTest)
#include "stamps_and_clearing_test.moc"
