// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/folder_actions.h"

#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QDir>
#include <QTest>

using Prompt::Answer;

// Drives the log folder, macros folder and logging commands against a running copy of the program,
// with scripted replies in place of a person. Each test builds and starts its own TestCopy, so no
// state passes from one test to the next. Where a question or folder dialog is expected, the reply
// is queued on copy.prompter or copy.dialogs before the command runs, because it must be waiting
// when the program asks. The outcome is then read from the Parlavox fields, the stored settings
// and the recorded prompts and folder requests.
class FolderActionsTest : public QObject {
    Q_OBJECT

private slots:
    void theLogFolderCannotChangeDuringALoggedChat();
    void withoutLoggingTheFolderMayChangeDuringAChat();
    void cancellingChangesNothing();
    void theDialogStartsInTheCurrentFolderOrTheProgramsOwn_data();
    void theDialogStartsInTheCurrentFolderOrTheProgramsOwn();
    void theMacrosFolderIsChosenAndStored();
    void theMenuItemTogglesLogging();
    void switchingOnWithoutAFolderAsksUntilOneOrNo();
    void theDialogTitlesSpeakGreek();
};

void FolderActionsTest::theLogFolderCannotChangeDuringALoggedChat() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    const QString before = copy.makeFolder(QStringLiteral("logs"));
    p.LogFolder = before;
    // The refusal needs both flags. The next test sets LogActive alone, and there the folder may
    // change.
    p.LogDialogue = true;
    p.LogActive = true;
    copy.prompter.answer(Answer::Ok);
    copy.f().mnuFileLogFolder->trigger();

    // This refers to the prompter's own record, so all its fields are checked before the Greek
    // part below raises another prompt.
    const auto& said = copy.prompter.last();
    QCOMPARE(said.text, QStringLiteral("The messages you are exchanging with the remote computer "
                                       "are being recorded and for this reason you are not "
                                       "allowed to change the log folder at this time."));
    QCOMPARE(said.title, QStringLiteral("Log folder definition"));
    QCOMPARE(said.buttons, Prompt::Buttons::Ok);
    QCOMPARE(said.icon, Prompt::Icon::Critical);
    // No folder dialog was opened, so the refusal comes before the user is asked to pick anything.
    QVERIFY(copy.dialogs.folderRequests.empty());
    QCOMPARE(p.LogFolder, before);

    // Logging is still active, so a direct call is refused a second time, now in Greek. That
    // second prompt needs a queued answer of its own.
    p.IsGreek = true;
    copy.prompter.answer(Answer::Ok);
    LogFolderAction(p);
    QCOMPARE(copy.prompter.last().title, QStringLiteral("Ορισμός φακέλλου καταγραφής"));
    QVERIFY(copy.prompter.last().text.startsWith(
        QStringLiteral("Η καταγραφή του διαλόγου σας με τον απομακρυσμένο υπολογιστή")));
}

void FolderActionsTest::withoutLoggingTheFolderMayChangeDuringAChat() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    p.LogActive = true;
    const QString chosen = copy.makeFolder(QStringLiteral("new logs"));
    // The dialog hands back the path without its last character, the trailing separator. The field
    // and the stored setting must still equal the full path, so the action has to put the
    // separator back.
    copy.dialogs.folder(chosen.chopped(1));
    LogFolderAction(p);
    QCOMPARE(p.LogFolder, chosen);
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logfolder")), chosen);
    QVERIFY(copy.prompter.records().empty());
}

void FolderActionsTest::cancellingChangesNothing() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    // Comparing the whole settings text catches a write to any key, not just to the two folder
    // keys.
    const QString settingsBefore = copy.settingsText();
    const QString macrosBefore = p.MacrosFolder;
    // One std::nullopt, a cancelled dialog, is queued for each of the two actions below.
    copy.dialogs.folder(std::nullopt);
    copy.dialogs.folder(std::nullopt);
    LogFolderAction(p);
    MacrosFolderAction(p);
    // The log folder starts out empty in these settings. The macros folder is compared with its
    // earlier value instead, so the test assumes nothing about its default.
    QVERIFY(p.LogFolder.isEmpty());
    QCOMPARE(p.MacrosFolder, macrosBefore);
    QCOMPARE(copy.settingsText(), settingsBefore);
    QVERIFY(copy.prompter.records().empty());
}

void FolderActionsTest::theDialogStartsInTheCurrentFolderOrTheProgramsOwn_data() {
    QTest::addColumn<QString>("current"); // "{folder}" the copy's folder
    QTest::addColumn<QString>("expected");
    QTest::newRow("an existing folder")
        << QStringLiteral("{folder}/logs/") << QStringLiteral("{folder}/logs/");
    // The test body creates "logs" but not "gone", so this path is well formed yet has no folder
    // behind it.
    QTest::newRow("a vanished folder")
        << QStringLiteral("{folder}/gone/") << QStringLiteral("{program}");
    QTest::newRow("none yet") << QString() << QStringLiteral("{program}");
}

void FolderActionsTest::theDialogStartsInTheCurrentFolderOrTheProgramsOwn() {
    QFETCH(QString, current);
    QFETCH(QString, expected);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.makeFolder(QStringLiteral("logs"));
    // The rows are built before any TestCopy exists, so they carry placeholders that are filled in
    // here. The text is taken by value because replace() changes it in place. With a copy in
    // /tmp/x, "{folder}/logs/" becomes "/tmp/x/logs/".
    auto fill = [&](QString text) {
        return text.replace(QStringLiteral("{folder}"), copy.folder())
            .replace(QStringLiteral("{program}"), copy.p().programFolder());
    };
    copy.p().LogFolder = fill(current);
    // Cancelling is enough, since the test looks at what the dialog was asked to show and not at
    // its result.
    copy.dialogs.folder(std::nullopt);
    LogFolderAction(copy.p());
    QCOMPARE(copy.dialogs.folderRequests.at(0).initialFolder, fill(expected));
    QCOMPARE(copy.dialogs.folderRequests.at(0).title,
             QStringLiteral("Select the folder that will hold the logs of your dialogues"));
}

void FolderActionsTest::theMacrosFolderIsChosenAndStored() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    const QString chosen = copy.makeFolder(QStringLiteral("other macros"));
    copy.dialogs.folder(chosen);
    // Going through the menu item also tests that it is connected to the action.
    copy.f().mnuFileMacrosFolder->trigger();
    QCOMPARE(copy.dialogs.folderRequests.at(0).title,
             QStringLiteral("Select the folder that will hold your macros"));
    QCOMPARE(copy.p().MacrosFolder, chosen);
    QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Macrosfolder")), chosen);
}

void FolderActionsTest::theMenuItemTogglesLogging() {
    // A log folder is already set here, so switching on needs no question. The empty prompt record
    // at the end confirms it.
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("Logfolder={folder}/macros/\n")));
    copy.start();
    FrmMain& f = copy.f();
    f.mnuFileLogRecord->trigger();
    QVERIFY(copy.p().LogDialogue);
    QVERIFY(f.mnuFileLogRecord->isChecked());
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logdialogue")),
             QStringLiteral("True"));
    // The same item switches logging off again. Field, check mark and stored setting must agree
    // after each step.
    f.mnuFileLogRecord->trigger();
    QVERIFY(!copy.p().LogDialogue);
    QVERIFY(!f.mnuFileLogRecord->isChecked());
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logdialogue")),
             QStringLiteral("False"));
    QVERIFY(copy.prompter.records().empty());
}

void FolderActionsTest::switchingOnWithoutAFolderAsksUntilOneOrNo() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    const QString settingsBefore = copy.settingsText();
    // The replies are used in this order: Yes to the question, a cancelled folder dialog, No when
    // the question returns, then Ok to the closing message. That makes three prompts around one
    // folder dialog.
    copy.prompter.answer(Answer::Yes);
    copy.dialogs.folder(std::nullopt);
    copy.prompter.answer(Answer::No);
    copy.prompter.answer(Answer::Ok);
    LogRecordAction(copy.p());

    const auto& shown = copy.prompter.records();
    QCOMPARE(shown.size(), std::size_t(3));
    QCOMPARE(shown[0].title, QStringLiteral("Dialogue logging"));
    QCOMPARE(shown[0].defaultButton, Answer::Yes);
    QVERIFY(shown[0].text.contains(
        QStringLiteral("This message is being displayed because you either have not defined")));
    // Cancelling the dialog leads back to the same question and does not count as a No.
    QCOMPARE(shown[1].text, shown[0].text);
    QCOMPARE(shown[2].text, QStringLiteral("The logs of your dialogues cannot be recorded."));
    QCOMPARE(shown[2].icon, Prompt::Icon::Information);
    QVERIFY(!copy.p().LogDialogue);
    QVERIFY(!copy.f().mnuFileLogRecord->isChecked());
    // A refused switch-on must leave no trace in the settings, and the next check wants the
    // keyboard focus back in the command box.
    QCOMPARE(copy.settingsText(), settingsBefore);
    QCOMPARE(copy.f().focusWidget(), copy.f().rtbCommands);

    // Yes with a folder switches logging on.
    const QString chosen = copy.makeFolder(QStringLiteral("logs"));
    // The first attempt left logging off, so the same action tries to switch it on again. This
    // time one answer and one folder suffice.
    copy.prompter.answer(Answer::Yes);
    copy.dialogs.folder(chosen);
    LogRecordAction(copy.p());
    QVERIFY(copy.p().LogDialogue);
    QCOMPARE(copy.p().LogFolder, chosen);
    QCOMPARE(copy.setting(QStringLiteral("Logging"), QStringLiteral("Logdialogue")),
             QStringLiteral("True"));
}

void FolderActionsTest::theDialogTitlesSpeakGreek() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.p().IsGreek = true;
    copy.dialogs.folder(std::nullopt);
    copy.dialogs.folder(std::nullopt);
    LogFolderAction(copy.p());
    MacrosFolderAction(copy.p());
    // Requests are recorded in call order: index 0 belongs to the log folder, index 1 to the
    // macros folder.
    QCOMPARE(copy.dialogs.folderRequests.at(0).title,
             QStringLiteral("Επιλέξτε τον φάκελλο στον οποίο θα καταγράφονται οι διάλογοί σας"));
    QCOMPARE(copy.dialogs.folderRequests.at(1).title,
             QStringLiteral("Επιλέξτε τον φάκελλο που θα περιέχει τις μακροεντολές σας"));
}

// The tests use a main window and its focus, so they need the full widget application that
// QTEST_MAIN creates.
QTEST_MAIN(FolderActionsTest)
#include "folder_actions_test.moc"
