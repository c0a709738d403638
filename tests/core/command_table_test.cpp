// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/command_table.h"

#include <QSet>
#include <QTest>

namespace {

// Checks that the command table agrees with itself: keywords are spelled in a form that can match,
// rows hold what their kind needs to run, and findCommand leads back to the row a keyword came
// from. The helper flattens the keywords of commandRows() into pointers, which the tests walk.
// They point at the table's own elements, not at copies, so the lookup test can compare addresses.
// That holds as long as the table stays in place between calls.
std::vector<const Command*> everyKeywordRow() {
    std::vector<const Command*> found;
    for (const CommandRow& row : commandRows()) {
        for (const Command& command : row.keywords)
            found.push_back(&command);
    }
    return found;
}

} // namespace

class CommandTableTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeywordCanBeTyped();
    void everyRowCanRun();
    void bothKeywordsFindTheirRow();
};

void CommandTableTest::everyKeywordCanBeTyped() {
    QSet<QString> seen;
    for (const Command* command : everyKeywordRow()) {
        for (const QString& keyword : {command->english, command->greek}) {
            // The interpreter compares the upper-cased first word: anything else never matches.
            QVERIFY2(keyword.startsWith(QLatin1Char('/')), qPrintable(keyword));
            QVERIFY2(keyword == keyword.toUpper(), qPrintable(keyword));
            QVERIFY2(!keyword.contains(QLatin1Char(' ')), qPrintable(keyword));
            // An accented Greek capital can be one code point or a letter with a combining accent.
            // The two look alike but compare unequal, so the table keeps to the composed form.
            QVERIFY2(keyword == keyword.normalized(QString::NormalizationForm_C),
                     qPrintable(keyword));
            // English and Greek keywords share one set, so a word may not repeat across languages
            // either, not even within one command.
            QVERIFY2(!seen.contains(keyword), qPrintable(keyword));
            seen.insert(keyword);
        }
    }
}

void CommandTableTest::everyRowCanRun() {
    for (const Command* command : everyKeywordRow()) {
        switch (command->kind) {
        case CommandKind::ClearThen:
            QVERIFY2(command->action, qPrintable(command->english));
            break;
        case CommandKind::Procedure:
        case CommandKind::CollapsedProcedure:
        case CommandKind::Exit:
            QVERIFY2(command->procedure, qPrintable(command->english));
            break;
        // An action line passes with neither an action nor a procedure set.
        case CommandKind::ActionLine:
            break;
        }
    }
    // A menu item without a click of its own runs its keyword's procedure.
    for (const CommandRow& row : commandRows()) {
        if (!row.menu.name || row.click)
            continue;
        // Has to come before front(), which is undefined on an empty list; a failed check leaves
        // the test here.
        QVERIFY2(!row.keywords.empty(), row.menu.name);
        QVERIFY2(row.keywords.front().procedure, row.menu.name);
    }
}

void CommandTableTest::bothKeywordsFindTheirRow() {
    for (const Command* command : everyKeywordRow()) {
        // Compares pointers, so a second row with the same contents would not pass for this one.
        QCOMPARE(findCommand(command->english), command);
        QCOMPARE(findCommand(command->greek), command);
    }
    // A word that matches no row, here a lower-case one, gives null, and so does a null string.
    QCOMPARE(findCommand(QStringLiteral("/bold")), nullptr);
    QCOMPARE(findCommand(QString()), nullptr);
}

QTEST_GUILESS_MAIN(CommandTableTest)
#include "command_table_test.moc"
