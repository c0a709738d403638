// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/font_size.h"

#include "core/parlavox.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QTest>

namespace {

// Tests how the font size command takes its size: a whole number from 8 to 11 applies at once,
// anything else is refused with a message and asked for until it fits or the user cancels. The
// tests enter a line or trigger the menu item and then check the size, the settings and the
// prompts recorded. Answers are queued in the prompter beforehand, in the order the prompts will
// appear: answer() for a message, type() for a question.
const QString crlf = QStringLiteral("\r\n");

const QString englishTitle = QStringLiteral("Font size definition");
const QString englishPrompt = QStringLiteral("Type the font size.") + crlf + crlf +
                              QStringLiteral("You may type a number between 8 and 11 inclusive.");
const QString englishRange = QStringLiteral("The font size must be between 8 and 11 inclusive.");

// Checks the whole refusal, including that it offers nothing but OK: the user cannot cancel here,
// just in the question that follows.
void verifyRangeMessage(const ScriptedPrompter::Record& record, const QString& text,
                        const QString& title) {
    QCOMPARE(record.kind, ScriptedPrompter::Record::Kind::Message);
    QCOMPARE(record.text, text);
    QCOMPARE(record.title, title);
    QCOMPARE(record.buttons, Prompt::Buttons::Ok);
    QCOMPARE(record.icon, Prompt::Icon::Information);
}

} // namespace

class FontSizeTest : public QObject {
    Q_OBJECT

private slots:
    void aGoodSizeIsTakenAtOnce_data();
    void aGoodSizeIsTakenAtOnce();
    void aWrongSizeIsRefusedAndAskedFor_data();
    void aWrongSizeIsRefusedAndAskedFor();
    void theQuestionRepeatsUntilTheSizeIsGood();
    void cancellingKeepsTheSizeAndTheCommand();
    void theMenuItemAlwaysAsks();
    void greekTexts();
};

void FontSizeTest::aGoodSizeIsTakenAtOnce_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("size");
    QTest::newRow("English") << "/SIZE 10" << 10.0;
    // The line reaches the command as "/size 8", with the spaces collapsed. Without that the size
    // would start with a space, which theQuestionRepeatsUntilTheSizeIsGood shows being refused.
    QTest::newRow("lower case, spaces collapsed") << "/size   8  " << 8.0;
    QTest::newRow("Greek") << "/μέγεθος 11" << 11.0;
}

void FontSizeTest::aGoodSizeIsTakenAtOnce() {
    QFETCH(QString, line);
    QFETCH(double, size);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    copy.enterLine(line);

    QCOMPARE(copy.p().LocalFontSize, size);
    // The size has to reach three places: the value in memory, the command box's format and the
    // stored setting.
    QCOMPARE(copy.f().rtbCommands->SelFontSize(), size);
    // A whole size is stored without decimals: 10.0 becomes "10".
    QCOMPARE(copy.setting(QStringLiteral("FontLocal"), QStringLiteral("Size")),
             QString::number(size));
    QVERIFY(copy.prompter.records().empty());
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
    QCOMPARE(copy.f().rtbData->Text(), QString());
}

void FontSizeTest::aWrongSizeIsRefusedAndAskedFor_data() {
    QTest::addColumn<QString>("size");
    QTest::newRow("too small") << "7";
    QTest::newRow("too large") << "12";
    // Lies within the range and is still refused, as it is not a whole number.
    QTest::newRow("a fraction") << "9.5";
    QTest::newRow("a word") << "big";
    // Each number alone would do; the argument is judged as a whole and not cut at the space.
    QTest::newRow("two numbers") << "9 10";
}

void FontSizeTest::aWrongSizeIsRefusedAndAskedFor() {
    QFETCH(QString, size);
    // Starts from 10 so that the default offered below can be told from both the refused size and
    // the 9 typed in the end.
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("[FontLocal]\nSize=10\n")));
    copy.start();
    copy.prompter.answer(Prompt::Answer::Ok);
    copy.prompter.type(QStringLiteral("9"));

    copy.enterLine(QStringLiteral("/SIZE ") + size);

    const std::vector<ScriptedPrompter::Record>& records = copy.prompter.records();
    QCOMPARE(records.size(), std::size_t(2));
    verifyRangeMessage(records[0], englishRange, englishTitle);
    QCOMPARE(records[1].kind, ScriptedPrompter::Record::Kind::Input);
    QCOMPARE(records[1].text, englishPrompt);
    QCOMPARE(records[1].title, englishTitle);
    // The question offers the size still in force, not the one just refused.
    QCOMPARE(records[1].defaultAnswer, QStringLiteral("10"));
    QCOMPARE(copy.p().LocalFontSize, 9.0);
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

void FontSizeTest::theQuestionRepeatsUntilTheSizeIsGood() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // With no size in the line the question comes first, without a message. Then 20 is refused for
    // its range and " 9" for its leading space, before 11 is taken: three questions and two
    // messages make the five records.
    copy.prompter.type(QStringLiteral("20"));
    copy.prompter.answer(Prompt::Answer::Ok);
    copy.prompter.type(QStringLiteral(" 9"));
    copy.prompter.answer(Prompt::Answer::Ok);
    copy.prompter.type(QStringLiteral("11"));

    copy.enterLine(QStringLiteral("/SIZE"));

    QCOMPARE(copy.prompter.records().size(), std::size_t(5));
    QVERIFY(copy.prompter.allAnswered());
    QCOMPARE(copy.p().LocalFontSize, 11.0);
}

void FontSizeTest::cancellingKeepsTheSizeAndTheCommand() {
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("[FontLocal]\nSize=10\n")));
    copy.start();
    copy.prompter.type(QString());
    // Read after start(), so that nothing written while starting counts as a change made by the
    // command.
    const QString before = copy.settingsText();

    copy.enterLine(QStringLiteral("/SIZE"));

    QCOMPARE(copy.p().LocalFontSize, 10.0);
    // Unlike after a size is taken, the command stays in the box when the user cancels.
    QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("/SIZE"));
    QCOMPARE(copy.settingsText(), before);
}

void FontSizeTest::theMenuItemAlwaysAsks() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // The draft must be neither read as a size nor cleared, since the menu item does not work from
    // the command box.
    copy.f().rtbCommands->setText(QStringLiteral("a draft"));
    copy.prompter.type(QStringLiteral("8"));

    copy.f().mnuFormatFontSize->trigger();

    // The size in force lies below the permitted 8 and is offered as it is, neither rounded nor
    // raised.
    QCOMPARE(copy.prompter.last().defaultAnswer, QStringLiteral("7.8"));
    QCOMPARE(copy.p().LocalFontSize, 8.0);
    QCOMPARE(copy.f().rtbCommands->Text(), QStringLiteral("a draft"));
}

void FontSizeTest::greekTexts() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    // The Greek keyword alone does not need this: the good sizes include one entered by it in a
    // copy where the flag is not set. Here the flag is on so that the message and the question
    // come in Greek.
    copy.p().IsGreek = true;
    copy.prompter.answer(Prompt::Answer::Ok);
    copy.prompter.type(QString());

    copy.enterLine(QStringLiteral("/ΜΈΓΕΘΟΣ 30"));

    const QString title = QStringLiteral("Ορισμός μεγέθους γραμματοσειράς");
    verifyRangeMessage(copy.prompter.records()[0],
                       QStringLiteral("Το μέγεθος της γραμματοσειράς πρέπει να είναι μεταξύ "
                                      "του 8 και του 11."),
                       title);
    const ScriptedPrompter::Record& asked = copy.prompter.records()[1];
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.text, QStringLiteral("Πληκτρολογήστε το μέγεθος που θέλετε να έχει η "
                                        "γραμματοσειρά.") +
                             crlf + crlf +
                             QStringLiteral("Μπορείτε να πληκτρολογήσετε έναν αριθμό από το 8 "
                                            "μέχρι και το 11."));
}

QTEST_MAIN(FontSizeTest)
#include "font_size_test.moc"
