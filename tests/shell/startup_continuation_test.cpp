// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/startup_continuation.h"

#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QTest>

using Prompt::Answer;

namespace {

// Logging and macros folders as the settings file gives them; "{folder}/..." names a folder of
// the copy, which exists only when the test makes it.
QString settings(bool logging, const QString& logFolder, const QString& macrosFolder,
                 int language = 0) {
    // The last three values go through a single arg() call, which replaces them in one pass, so a
    // percent sign inside a path is not taken for a placeholder. For example, settings(true, "",
    // "", 1) gives Language=1, Logdialogue=True and two empty folder entries.
    return QStringLiteral("[General]\nLanguage=%1\nNickname=Tester\nMacrosfolder=%2\n"
                          "[Logging]\nLogdialogue=%3\nLogfolder=%4\n")
        .arg(language)
        .arg(macrosFolder, logging ? QStringLiteral("True") : QStringLiteral("False"), logFolder);
}

// In English the question and the notice that follows it share one title, so a question answered
// No shows up as the same title twice.
const QString logQuestionTitle = QStringLiteral("Dialogue logging");
const QString macrosTitle = QStringLiteral("Macros folder definition");

} // namespace

// Checks the questions asked at start-up about the folders for logs and macros. The settings text
// decides which questions come up, and the answers and folder choices are queued before start(),
// since the prompts appear while it runs. Each test then compares the prompts shown with the
// values held in memory and, where it matters, those in the settings file.
class StartupContinuationTest : public QObject {
    Q_OBJECT

private slots:
    void whoIsAsked_data();
    void whoIsAsked();
    void aUsableSetupAsksNothingAndLeavesTheFocusInTheCommandBox();
    void yesThenCancelAsksAgainAndNoSuspendsLogging();
    void yesWithAChosenFolderKeepsLoggingOn();
    void theMacrosQuestionLoopsUntilAFolderOrNo();
    void noToTheMacrosQuestionIsNotStored();
    void theQuestionsSpeakTheInterfaceLanguage();
};

// Each row pairs a settings text with the titles it must produce when every question is answered
// No. A question brings its notice with it, so the lists hold none, two or four titles.
void StartupContinuationTest::whoIsAsked_data() {
    QTest::addColumn<QString>("settingsText");
    QTest::addColumn<QStringList>("expectedTitles");
    const QString usable = QStringLiteral("{folder}/macros/");
    const QString missing = QStringLiteral("{folder}/missing/");
    // A missing log folder matters only while logging is on; the same folder with logging on is
    // asked about further down.
    QTest::newRow("logging off, log folder missing: nothing")
        << settings(false, missing, usable) << QStringList{};
    QTest::newRow("logging off, no log folder at all: nothing")
        << settings(false, QString(), usable) << QStringList{};
    QTest::newRow("logging on, log folder usable: nothing")
        << settings(true, usable, usable) << QStringList{};
    QTest::newRow("logging on, log folder missing: the log question, then its notice")
        << settings(true, missing, usable) << QStringList{logQuestionTitle, logQuestionTitle};
    QTest::newRow("macros folder missing: the macros question, then its notice")
        << settings(false, QString(), missing) << QStringList{macrosTitle, macrosTitle};
    // The path exists but is not a folder, so a mere test for existence would wrongly accept it.
    QTest::newRow("macros folder is a file: asked as well")
        << settings(false, QString(), QStringLiteral("{folder}/Parlavox.ini"))
        << QStringList{macrosTitle, macrosTitle};
    // Here the macros folder is empty, not missing, which leads to the same question.
    QTest::newRow("both missing: the log question comes first")
        << settings(true, missing, QString())
        << QStringList{logQuestionTitle, logQuestionTitle, macrosTitle, macrosTitle};
}

void StartupContinuationTest::whoIsAsked() {
    QFETCH(QString, settingsText);
    QFETCH(QStringList, expectedTitles);
    TestCopy copy(settingsText);
    // Every question answered No, every notice OK.
    for (int i = 0; i < expectedTitles.size(); i += 2) {
        copy.prompter.answer(Answer::No);
        copy.prompter.answer(Answer::Ok);
    }
    copy.start();
    QCOMPARE(copy.prompter.titles(), expectedTitles);
    QVERIFY(copy.prompter.allAnswered());
}

void StartupContinuationTest::aUsableSetupAsksNothingAndLeavesTheFocusInTheCommandBox() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    QVERIFY(copy.prompter.records().empty());
    QVERIFY(copy.f().isVisible());
    QCOMPARE(copy.f().focusWidget(), copy.f().rtbCommands);
    // The typing format has been applied, which stores it.
    QCOMPARE(copy.setting(QStringLiteral("FontLocal"), QStringLiteral("Name")),
             copy.p().LocalFontName);
    QCOMPARE(copy.f().rtbCommands->SelFontName(), copy.p().LocalFontName);
}

// Plays the sequence Yes, folder dialog cancelled, question again, No, notice. Cancelling is not
// taken as a refusal; only the No turns logging off.
void StartupContinuationTest::yesThenCancelAsksAgainAndNoSuspendsLogging() {
    TestCopy copy(
        settings(true, QStringLiteral("{folder}/gone/"), QStringLiteral("{folder}/macros/")));
    copy.prompter.answer(Answer::Yes);
    // An empty optional stands for a cancelled folder dialog.
    copy.dialogs.folder(std::nullopt);
    copy.prompter.answer(Answer::No);
    copy.prompter.answer(Answer::Ok);
    copy.start();

    const auto& shown = copy.prompter.records();
    // Two questions and one notice. The folder dialog is not among them, as it is recorded
    // separately in folderRequests.
    QCOMPARE(shown.size(), std::size_t(3));
    // The question after the cancelled dialog must match the first in title, buttons, icon,
    // default and text.
    for (int question : {0, 1}) {
        QCOMPARE(shown[question].title, QStringLiteral("Dialogue logging"));
        QCOMPARE(shown[question].buttons, Prompt::Buttons::YesNo);
        QCOMPARE(shown[question].icon, Prompt::Icon::Question);
        QCOMPARE(shown[question].defaultButton, Answer::Yes);
        QVERIFY(shown[question].text.contains(
            QStringLiteral("because you have selected to record your dialogues, BUT you either")));
    }
    QCOMPARE(copy.dialogs.folderRequests.size(), std::size_t(1));
    QCOMPARE(shown[2].text, QStringLiteral("Dialogue logging has been suspended."));
    QCOMPARE(shown[2].title, QStringLiteral("Dialogue logging"));
    QCOMPARE(shown[2].buttons, Prompt::Buttons::Ok);
    QCOMPARE(shown[2].icon, Prompt::Icon::Information);

    QVERIFY(!copy.p().LogDialogue);
    // The unusable path is dropped from memory along with the flag, and the menu item has to
    // follow.
    QVERIFY(copy.p().LogFolder.isEmpty());
    QVERIFY(!copy.f().mnuFileLogRecord->isChecked());
    // This No is written to the settings file, unlike the No to the macros question, which leaves
    // the stored folder alone.
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logdialogue")),
             QStringLiteral("False"));
}

// Starts from an empty log folder instead of a missing one. Once a folder is chosen logging stays
// on, and the new path must reach both memory and the settings file.
void StartupContinuationTest::yesWithAChosenFolderKeepsLoggingOn() {
    TestCopy copy(settings(true, QString(), QStringLiteral("{folder}/macros/")));
    const QString chosen = copy.makeFolder(QStringLiteral("logs"));
    copy.prompter.answer(Answer::Yes);
    copy.dialogs.folder(chosen);
    copy.start();

    // The question is the only prompt, because a chosen folder is accepted without a notice.
    QCOMPARE(copy.prompter.records().size(), std::size_t(1));
    QCOMPARE(copy.dialogs.folderRequests.at(0).title,
             QStringLiteral("Select the folder that will hold the logs of your dialogues"));
    QVERIFY(copy.p().LogDialogue);
    QVERIFY(copy.f().mnuFileLogRecord->isChecked());
    QCOMPARE(copy.p().LogFolder, chosen);
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logfolder")), chosen);
}

// Goes round twice: Yes with a cancelled dialog, then Yes with a folder. Two prompts and two
// folder requests show that the cancel led back to the question.
void StartupContinuationTest::theMacrosQuestionLoopsUntilAFolderOrNo() {
    TestCopy copy(settings(false, QString(), QString()));
    const QString chosen = copy.makeFolder(QStringLiteral("my macros"));
    copy.prompter.answer(Answer::Yes);
    copy.dialogs.folder(std::nullopt);
    copy.prompter.answer(Answer::Yes);
    copy.dialogs.folder(chosen);
    copy.start();

    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(copy.prompter.titles(), (QStringList{macrosTitle, macrosTitle}));
    const auto& question = copy.prompter.records().front();
    QCOMPARE(question.buttons, Prompt::Buttons::YesNo);
    QCOMPARE(question.defaultButton, Answer::Yes);
    QVERIFY(question.text.startsWith(QStringLiteral(
        "The application needs to know the folder that will hold the macros you save and/or "
        "recall.\r\n\r\n")));
    QVERIFY(question.text.endsWith(
        QStringLiteral("\r\n\r\nWould you like to define such a folder now?")));
    QCOMPARE(copy.dialogs.folderRequests.size(), std::size_t(2));
    QCOMPARE(copy.p().MacrosFolder, chosen);
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Macrosfolder")), chosen);
}

// The refusal clears the folder in memory only. The settings file must still name the vanished
// folder, with {folder} replaced by the copy's real path.
void StartupContinuationTest::noToTheMacrosQuestionIsNotStored() {
    TestCopy copy(settings(false, QString(), QStringLiteral("{folder}/vanished/")));
    copy.prompter.answer(Answer::No);
    copy.prompter.answer(Answer::Ok);
    copy.start();

    QCOMPARE(copy.prompter.last().text,
             QStringLiteral("You won't be able to save and/or recall your macros."));
    QCOMPARE(copy.prompter.last().icon, Prompt::Icon::Information);
    QVERIFY(copy.p().MacrosFolder.isEmpty());
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Macrosfolder")),
             copy.folder() + QStringLiteral("/vanished/"));
}

void StartupContinuationTest::theQuestionsSpeakTheInterfaceLanguage() {
    // Language 1 selects Greek. With logging on and both folders empty, both questions come up,
    // each followed by its notice.
    TestCopy copy(settings(true, QString(), QString(), 1));
    for (int i = 0; i < 2; ++i) {
        copy.prompter.answer(Answer::No);
        copy.prompter.answer(Answer::Ok);
    }
    copy.start();
    // Unlike the English pair, the first two Greek titles differ in the ending of the last word,
    // so each is spelled out here.
    QCOMPARE(
        copy.prompter.titles(),
        (QStringList{QStringLiteral("Καταγραφή διαλόγου"), QStringLiteral("Καταγραφή διαλόγων"),
                     QStringLiteral("Ορισμός φακέλλου μακροεντολών"),
                     QStringLiteral("Ορισμός φακέλλου μακροεντολών")}));
    QVERIFY(copy.prompter.records()[0].text.contains(
        QStringLiteral("έχετε μεν επιλέξει να γίνεται καταγραφή των διαλόγων σας, ΑΛΛΑ είτε δεν")));
    // The records run in the order log question, log notice, macros question, macros notice, so
    // the notices are at 1 and 3.
    QCOMPARE(copy.prompter.records()[1].text,
             QStringLiteral("Η καταγραφή των διαλόγων σας ακυρώθηκε."));
    QCOMPARE(copy.prompter.records()[3].text,
             QStringLiteral("Δεν θα μπορείτε να ανακαλέσετε ή/και να αποθηκεύσετε τις "
                            "μακροεντολές σας."));
}

QTEST_MAIN(StartupContinuationTest)
#include "startup_continuation_test.moc"
