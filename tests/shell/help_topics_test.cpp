// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/command_table.h"
#include "macros/macro_editor_design.h"
#include "platform/help_file.h"
#include "shell/about_box_design.h"
#include "shell/main_window_design.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <set>

namespace {

// Every help number that an element, a menu item or a button of the three windows refers to.
std::set<int> numbersInTheInterface() {
    std::set<int> numbers;
    for (const MainWindowDesign::Element& element : MainWindowDesign::elements())
        numbers.insert(element.helpNumber);
    // An entry whose name is null is passed over, and its number does not reach the set.
    for (const MainWindowDesign::MenuItem& item : menuItems()) {
        if (item.name)
            numbers.insert(item.helpNumber);
    }
    for (const AboutBoxDesign::Element& element : AboutBoxDesign::elements())
        numbers.insert(element.helpNumber);
    for (const MacroEditorDesign::Element& element : MacroEditorDesign::elements()) {
        // In this table 0 stands for no help number. Letting it in would make the tests demand a
        // topic 0 from both files.
        if (element.helpNumber != 0)
            numbers.insert(element.helpNumber);
    }
    return numbers;
}

std::set<int> referencesIn(const QString& text) {
    // Matches digits in braces: "see {10010} and {39040}" gives 10010 and 39040. A number that
    // occurs twice is kept once. Being static, the pattern is built on the first call and then
    // reused.
    static const QRegularExpression reference(QStringLiteral("\\{(\\d+)\\}"));
    std::set<int> found;
    for (auto match = reference.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured(1).toInt());
    return found;
}

bool hasGreekLetters(const QString& text) {
    // One Greek letter is enough, so Greek text may contain Latin names and digits. An empty text
    // gives false.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Greek; });
}

} // namespace

// Holds the English and Greek help files against the program's own tables: interface numbers
// against topics, command keywords against the contents, and the built files against their
// sources. No state is kept between tests. The other two data functions borrow the rows of
// everyHelpNumberHasATopic_data, so a file added there goes through all three checks.
class HelpTopicsTest : public QObject {
    Q_OBJECT

private slots:
    void theInterfaceTablesHoldEveryHelpNumber();
    void everyHelpNumberHasATopic_data();
    void everyHelpNumberHasATopic();
    void theCommandListNamesEveryKeyword_data();
    void theCommandListNamesEveryKeyword();
    void theBuildPutsTheFilesBesideTheProgram_data();
    void theBuildPutsTheFilesBesideTheProgram();
};

void HelpTopicsTest::theInterfaceTablesHoldEveryHelpNumber() {
    const std::set<int> numbers = numbersInTheInterface();
    // 21 main window elements, 40 menu titles and items, 13 macro editor controls and 7 About
    // box elements, none sharing a number.
    QCOMPARE(numbers.size(), std::size_t(21 + 40 + 13 + 7));
    // The size alone would accept 81 wrong numbers, so a few known ones are looked up as well.
    QVERIFY(numbers.count(10010) && numbers.count(39040) && numbers.count(20140) &&
            numbers.count(99070));
}

void HelpTopicsTest::everyHelpNumberHasATopic_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("greek");
    QTest::newRow("English") << QStringLiteral("ParlavoxUK.hlp") << false;
    QTest::newRow("Greek") << QStringLiteral("ParlavoxGR.hlp") << true;
}

void HelpTopicsTest::everyHelpNumberHasATopic() {
    QFETCH(QString, file);
    QFETCH(bool, greek);
    const std::optional<HelpFile> help =
        HelpFile::load(QDir(QStringLiteral(PARLAVOX_HELP_DIR)).filePath(file));
    // QVERIFY leaves the test when the file could not be loaded, which protects the uses of help
    // below from an empty optional.
    QVERIFY(help);
    QVERIFY(!help->title().isEmpty());
    QVERIFY(!help->contents().isEmpty());
    // Compares in both directions: the Greek title must have Greek letters and the English one
    // must not, so two swapped files are noticed.
    QCOMPARE(hasGreekLetters(help->title()), greek);

    const std::set<int> wanted = numbersInTheInterface();
    const QList<int> present = help->topicNumbers();
    const std::set<int> topics(present.begin(), present.end());
    for (int number : wanted) {
        const std::optional<HelpFile::Topic> topic = help->topic(number);
        // Has to come before the next check, which dereferences topic. The message names the
        // number that has no topic.
        QVERIFY2(topic, qPrintable(QStringLiteral("no topic %1").arg(number)));
        QVERIFY2(!topic->title.isEmpty() && !topic->text.isEmpty(),
                 qPrintable(QStringLiteral("topic %1 is empty").arg(number)));
        if (greek)
            QVERIFY2(hasGreekLetters(topic->text),
                     qPrintable(QStringLiteral("topic %1 is not in Greek").arg(number)));
    }
    // The loop has shown that each wanted number has a topic, and equality now also rules out
    // extra topics. Sets make the order of topicNumbers() irrelevant.
    QCOMPARE(topics, wanted); // no topic that nothing opens

    // The contents reach every topic, and every reference leads to one.
    const std::set<int> fromContents = referencesIn(help->contents());
    QCOMPARE(fromContents, wanted);
    for (int number : topics) {
        // The topics come from the file itself, so topic(number) has a value here. A text holding
        // {10010}, for instance, passes if 10010 is among the topics.
        for (int target : referencesIn(help->topic(number)->text))
            QVERIFY2(topics.count(target),
                     qPrintable(QStringLiteral("topic %1 refers to %2").arg(number).arg(target)));
    }
}

void HelpTopicsTest::theCommandListNamesEveryKeyword_data() {
    // Rows added by a helper belong to the test being prepared. The greek column comes along too,
    // although this test fetches just the file name.
    everyHelpNumberHasATopic_data();
}

// The contents' list of all commands is where a user looks a keyword up: a command missing
// from it cannot be found.
void HelpTopicsTest::theCommandListNamesEveryKeyword() {
    QFETCH(QString, file);
    const std::optional<HelpFile> help =
        HelpFile::load(QDir(QStringLiteral(PARLAVOX_HELP_DIR)).filePath(file));
    QVERIFY(help);
    for (const CommandRow& row : commandRows()) {
        for (const Command& command : row.keywords) {
            // Both files must list the keywords of both languages, so the English help also names
            // the Greek commands and the reverse.
            for (const QString& keyword : {command.english, command.greek}) {
                // Just the opening backtick is required, which leaves the list free to write
                // arguments after the keyword before the quote closes.
                const QString quoted = QLatin1Char('`') + keyword;
                QVERIFY2(help->contents().contains(quoted),
                         qPrintable(QStringLiteral("%1 is not in the list").arg(keyword)));
            }
        }
    }
}

void HelpTopicsTest::theBuildPutsTheFilesBesideTheProgram_data() {
    everyHelpNumberHasATopic_data();
}

void HelpTopicsTest::theBuildPutsTheFilesBesideTheProgram() {
    QFETCH(QString, file);
    QFile source(QDir(QStringLiteral(PARLAVOX_HELP_DIR)).filePath(file));
    QFile built(QDir(QStringLiteral(PARLAVOX_BINARY_DIR)).filePath(file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    // Both files are opened without the Text flag, so the comparison is byte for byte and an
    // outdated copy or changed line endings fail.
    QCOMPARE(built.readAll(), source.readAll());
}

// Creates no GUI application, so the design tables read here must stay usable without one.
QTEST_GUILESS_MAIN(HelpTopicsTest)
#include "help_topics_test.moc"
