// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/history.h"

#include "core/parlavox.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_writer.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QTest>

namespace {

// Drives line recall in the command box through key presses and checks both the lines shown and
// the counters behind them. Each test starts its own copy of the program, puts text into
// rtbCommands, uses press or recallAfter, and reads the box back. The lines live in History, where
// slot 0 holds their count as text and slots 1 to 50 the lines, oldest first. HistoryUpFrom and
// HistoryDownFrom hold where the next recall starts, so successive recallAfter calls on one copy
// continue from each other.
void press(TestCopy& copy, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(copy.f().rtbCommands, key, modifiers);
}

// "U" presses Page Up, "D" Page Down; gives the line shown after each.
QStringList recallAfter(TestCopy& copy, const QString& keys) {
    QStringList shown;
    for (const QChar key : keys) {
        // A letter other than U counts as Page Down.
        press(copy, key == QLatin1Char('U') ? Qt::Key_PageUp : Qt::Key_PageDown);
        shown << copy.f().rtbCommands->Text();
    }
    return shown;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test itself: it
// fills the table for the slot it is named after, which then runs once per row.
class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void recallSequences_data();
    void recallSequences();
    void theCaretEndsUpAtTheEnd();
    void the51stLineDropsTheFirst();
    void anEmptyHistoryRecallsNothing();
    void recallKeysWithModifiersAreLeftToTheBox_data();
    void recallKeysWithModifiersAreLeftToTheBox();
    void linesKeepTheirFormat();
    void escEmptiesTheBoxAndTabIsSwallowed();
    void clearHistory_data();
    void clearHistory();
};

void HistoryTest::recallSequences_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("Page Up goes back and wraps to the newest")
        << "UUUU" << QStringList{"C", "B", "A", "C"};
    // Before any recall, Page Down starts one short of the newest line, so the first press lands
    // on C instead of wrapping to A at once.
    QTest::newRow("Page Down first shows the newest, then wraps to the oldest")
        << "DDDD" << QStringList{"C", "A", "B", "C"};
    QTest::newRow("Page Down after recalling B") << "UUD" << QStringList{"C", "B", "C"};
    QTest::newRow("Page Up after recalling B") << "UUU" << QStringList{"C", "B", "A"};
    // Page Up shows C, Page Down wraps past the newest to A, Page Up wraps past the oldest to C,
    // and Page Down wraps to A again.
    QTest::newRow("back and forth") << "UDUD" << QStringList{"C", "A", "C", "A"};
}

void HistoryTest::recallSequences() {
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    for (const char* line : {"A", "B", "C"})
        copy.enterLine(QLatin1String(line));

    QCOMPARE(recallAfter(copy, keys), shown);
}

void HistoryTest::theCaretEndsUpAtTheEnd() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("recalled line"));

    press(copy, Qt::Key_PageUp);

    const RichTextBox& commands = *copy.f().rtbCommands;
    // The caret must stand behind the last character with nothing selected, so that further typing
    // extends the recalled line instead of replacing it.
    QCOMPARE(commands.SelStart(), int(QStringLiteral("recalled line").size()));
    QCOMPARE(commands.SelLength(), 0);
}

void HistoryTest::the51stLineDropsTheFirst() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    for (int i = 1; i <= 51; ++i)
        copy.enterLine(QStringLiteral("line %1").arg(i));

    const Parlavox& p = copy.p();
    QCOMPARE(p.History[0], QStringLiteral("50"));
    QCOMPARE(p.HistoryUpFrom, 51);
    QCOMPARE(p.HistoryDownFrom, 49);
    QCOMPARE(recallAfter(copy, QStringLiteral("U")), QStringList{"line 51"});
    QCOMPARE(recallAfter(copy, QStringLiteral("DD")), (QStringList{"line 2", "line 3"}));
}

void HistoryTest::anEmptyHistoryRecallsNothing() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.f().rtbCommands->setText(QStringLiteral("typed"));

    QCOMPARE(recallAfter(copy, QStringLiteral("UD")), (QStringList{"typed", "typed"}));
    QCOMPARE(copy.p().History[0], QStringLiteral("0"));
}

void HistoryTest::recallKeysWithModifiersAreLeftToTheBox_data() {
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::AltModifier);
}

void HistoryTest::recallKeysWithModifiersAreLeftToTheBox() {
    QFETCH(int, modifiers);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("old"));
    // Setting the text does not enter it, so the history holds only "old" and a recall by either
    // key would visibly replace "new".
    copy.f().rtbCommands->setText(QStringLiteral("new"));

    press(copy, Qt::Key_PageUp, Qt::KeyboardModifiers(modifiers));
    press(copy, Qt::Key_PageDown, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("new"));
}

void HistoryTest::linesKeepTheirFormat() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    CharFormat format;
    format.fontName = QStringLiteral("Courier New");
    format.size = 11;
    format.bold = true;
    format.color = 0x00FF00;
    RichDocument line;
    line.paragraphs.append(RichParagraph{{TextRun{QStringLiteral("green"), format}}, format});
    RichTextBox& commands = *copy.f().rtbCommands;
    // The formatted line goes in as RTF and is entered with Return as it stands, because plain
    // text would carry no font or colour to recall.
    commands.setTextRTF(Rtf::write(line));
    QTest::keyClick(&commands, Qt::Key_Return);

    press(copy, Qt::Key_PageUp);

    const TextRun recalled = commands.richDocument().paragraphs.first().runs.first();
    QCOMPARE(recalled.text, QStringLiteral("green"));
    QCOMPARE(recalled.format.fontName, QStringLiteral("Courier New"));
    QCOMPARE(recalled.format.size, 11.0);
    QVERIFY(recalled.format.bold);
    QCOMPARE(recalled.format.color, std::optional<OleColor>(0x00FF00));
}

void HistoryTest::escEmptiesTheBoxAndTabIsSwallowed() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("kept"));
    RichTextBox& commands = *copy.f().rtbCommands;
    QTest::keyClicks(&commands, QStringLiteral("ab"));

    press(copy, Qt::Key_Tab);
    QCOMPARE(commands.Text(), QStringLiteral("ab"));
    // focusWidget() on the window names the child that holds its focus, so this shows that Tab did
    // not move on to another control.
    QCOMPARE(copy.f().focusWidget(), &commands);

    press(copy, Qt::Key_Escape);
    QCOMPARE(commands.Text(), QString());
    // Esc empties only the box; the stored line stays and can still be recalled.
    QCOMPARE(copy.p().History[1].isEmpty(), false);
    QCOMPARE(recallAfter(copy, QStringLiteral("U")), QStringList{"kept"});
}

void HistoryTest::clearHistory_data() {
    QTest::addColumn<QString>("command"); // empty: the menu item
    QTest::newRow("menu item") << "";
    QTest::newRow("English command") << "/clearhistory";
    QTest::newRow("Greek command") << "/ΚΑΘΆΡΙΣΜΑΙΣΤΟΡΙΚΟΎ";
}

void HistoryTest::clearHistory() {
    QFETCH(QString, command);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.enterLine(QStringLiteral("A"));
    copy.enterLine(QStringLiteral("B"));

    if (command.isEmpty())
        copy.f().mnuToolsClearHistory->trigger();
    else
        copy.enterLine(command);

    const Parlavox& p = copy.p();
    // The count must be back to "0" in the command rows too, so the clearing command leaves no
    // entry of its own.
    QCOMPARE(p.History[0], QStringLiteral("0"));
    for (int i = 1; i <= 50; ++i)
        QVERIFY(p.History[i].isEmpty());
    // With a count of 0, one above and one below it give 1 and -1, the starting points of an empty
    // history.
    QCOMPARE(p.HistoryUpFrom, 1);
    QCOMPARE(p.HistoryDownFrom, -1);
    copy.f().rtbCommands->setText(QStringLiteral("typed"));
    QCOMPARE(recallAfter(copy, QStringLiteral("U")), QStringList{"typed"});
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
