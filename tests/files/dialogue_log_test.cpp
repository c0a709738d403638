// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/dialogue_log.h"

#include "file_content.h"
#include "file_size_limit.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Prompt::Answer;

namespace {

// A copy in a chat with logging on into {folder}/logs/Friend.txt.
void startLogging(TestCopy& copy) {
    copy.start();
    Parlavox& p = copy.p();
    // The folder comes back with a separator at its end, which the paths built in the tests rely
    // on.
    p.LogFolder = copy.makeFolder(QStringLiteral("logs"));
    p.LogFileName = QStringLiteral("Friend");
    p.LogDialogue = true;
    p.LogActive = true;
    // Writing a line does not need this. It is set so that a report which ends the chat can be
    // seen to have cleared it.
    p.IsConnected = true;
}

// A report of the log's own failure ends the chat and brings the focus back.
void checkLogFailureReported(TestCopy& copy, const QString& description) {
    // A failed check leaves this helper and not the test that called it, so the caller's later
    // checks still run.
    QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 240."));
    QVERIFY2(copy.prompter.last().text.contains(description),
             qPrintable(copy.prompter.last().text));
    QVERIFY(copy.prompter.allAnswered());
    QVERIFY(!copy.p().IsConnected);
    QVERIFY(!copy.p().isEnded());
}

// What stands at the path of the log file when a line is to be written. The exception is
// LinkedLogFolder, where the path is ordinary and the folder above it is reached through a link.
enum class Target { Outside, Dangling, OutsideFolder, Fifo, Folder, Inside, LinkedLogFolder };

} // namespace

// Needed for the data column of this type, and outside the unnamed namespace because it
// specialises a Qt template.
Q_DECLARE_METATYPE(Target)

class DialogueLogTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls the slot ending in _data first and then runs its namesake once for each row.
    void linesAreWrittenOnlyWhileLoggingAndAChatAreOn_data();
    void linesAreWrittenOnlyWhileLoggingAndAChatAreOn();
    void aFolderWithoutSeparatorStillWorks();
    void aLogFolderThatVanishedIsReported();
    void aFullDiskKeepsOnlyWholeLines_data();
    void aFullDiskKeepsOnlyWholeLines();
    void onlyAFileOfTheLogFolderIsALog_data();
    void onlyAFileOfTheLogFolderIsALog();
};

// All four combinations, of which the first alone may write.
void DialogueLogTest::linesAreWrittenOnlyWhileLoggingAndAChatAreOn_data() {
    QTest::addColumn<bool>("logDialogue");
    QTest::addColumn<bool>("logActive");
    QTest::newRow("logging on, chat on") << true << true;
    QTest::newRow("logging on, no chat") << true << false;
    QTest::newRow("logging off, chat on") << false << true;
    QTest::newRow("both off") << false << false;
}

void DialogueLogTest::linesAreWrittenOnlyWhileLoggingAndAChatAreOn() {
    QFETCH(bool, logDialogue);
    QFETCH(bool, logActive);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    p.LogFolder = copy.makeFolder(QStringLiteral("logs"));
    p.LogFileName = QStringLiteral("Friend");
    p.LogDialogue = logDialogue;
    p.LogActive = logActive;
    // The two calls show that each line gets its own CRLF, that the second is appended to the
    // first, and that the text is written as UTF-8.
    AppendToLog(p, QStringLiteral("[2024-05-01_10:00:00]<Me>Γεια σου"), *copy.f().sckControl);
    AppendToLog(p, QStringLiteral("second"), *copy.f().sckControl);

    const QString path = p.LogFolder + QStringLiteral("Friend.txt");
    // In the other three rows there must be no file at all, not even an empty one.
    if (logDialogue && logActive)
        QCOMPARE(contentOf(path),
                 QStringLiteral("[2024-05-01_10:00:00]<Me>Γεια σου\r\nsecond\r\n").toUtf8());
    else
        QVERIFY(!QFile::exists(path));
    QVERIFY(copy.prompter.records().empty());
}

void DialogueLogTest::aFolderWithoutSeparatorStillWorks() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    // Cuts off the separator, as in a folder typed by hand. Simply joining folder and name would
    // then give "typeda_b.txt" beside the folder.
    p.LogFolder = copy.makeFolder(QStringLiteral("typed")).chopped(1);
    p.LogFileName = QStringLiteral("a_b");
    p.LogDialogue = true;
    p.LogActive = true;
    AppendToLog(p, QStringLiteral("one"), *copy.f().sckControl);
    QCOMPARE(contentOf(p.LogFolder + QStringLiteral("/a_b.txt")), QByteArray("one\r\n"));
}

void DialogueLogTest::aLogFolderThatVanishedIsReported() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    Parlavox& p = copy.p();
    // This folder is not created anywhere, so the file cannot be opened. The log must report that
    // and not quietly make the folder again.
    p.LogFolder = copy.folder() + QStringLiteral("/gone/");
    p.LogFileName = QStringLiteral("Friend");
    p.LogDialogue = true;
    p.LogActive = true;
    p.IsConnected = true;
    copy.prompter.answer(Answer::No);
    AppendToLog(p, QStringLiteral("lost"), *copy.f().sckControl);
    QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 240."));
    QVERIFY(!p.IsConnected); // the report ends the connection
    // The report takes the focus away, and the user must be able to type the next command at once.
    QCOMPARE(copy.f().focusWidget(), copy.f().rtbCommands);
    QVERIFY(!p.isEnded());
}

// The room is counted in bytes beyond the line already in the file. The new line has 29 bytes and
// its break 2, so even 29 is too little for the whole.
void DialogueLogTest::aFullDiskKeepsOnlyWholeLines_data() {
    QTest::addColumn<int>("room");
    QTest::newRow("no byte fits") << 0;
    QTest::newRow("half the line fits") << 12;
    QTest::newRow("all but the line break fits") << 29;
}

void DialogueLogTest::aFullDiskKeepsOnlyWholeLines() {
    QFETCH(int, room);
    TestCopy copy(TestCopy::quietSettings());
    startLogging(copy);
    Parlavox& p = copy.p();
    const QString path = LogFilePath(p);
    // This line has 31 bytes with its break, so the limit below is 31, 43 or 60 bytes.
    const QByteArray before = "[2024-05-01_10:00:00]<Me>kept\r\n";
    // Written before the limit is set, so that only the append can fail.
    writeFile(path, before);
    copy.prompter.answer(Answer::No);
    {
        const FileSizeLimit fullDisk{rlim_t(before.size() + room)};
        QVERIFY(fullDisk.active());
        AppendToLog(p, QStringLiteral("[2024-05-01_10:00:01]<Me>lost"), *copy.f().sckControl);
    }
    // What did fit of the new line must be gone again. With room for 12 bytes the file would
    // otherwise end in "[2024-05-01_" and the next line would run on from there.
    QCOMPARE(contentOf(path), before);
    checkLogFailureReported(copy, QStringLiteral("'Disk full: "));
    QCOMPARE(copy.f().focusWidget(), copy.f().rtbCommands);
}

void DialogueLogTest::onlyAFileOfTheLogFolderIsALog_data() {
    QTest::addColumn<Target>("target");
    QTest::addColumn<bool>("written");
    QTest::newRow("link to a file elsewhere") << Target::Outside << false;
    QTest::newRow("link to a file not yet made elsewhere") << Target::Dangling << false;
    QTest::newRow("link to a folder elsewhere") << Target::OutsideFolder << false;
    QTest::newRow("FIFO") << Target::Fifo << false;
    QTest::newRow("folder") << Target::Folder << false;
    // A link as such is no reason to refuse. What counts is whether the file it leads to lies in
    // the log folder.
    QTest::newRow("link to a file of the log folder") << Target::Inside << true;
    QTest::newRow("log folder reached through a link") << Target::LinkedLogFolder << true;
}

void DialogueLogTest::onlyAFileOfTheLogFolderIsALog() {
    QFETCH(Target, target);
    QFETCH(bool, written);
    TestCopy copy(TestCopy::quietSettings());
    startLogging(copy);
    Parlavox& p = copy.p();
    const QString elsewhere = copy.makeFolder(QStringLiteral("elsewhere"));
    const QString outside = elsewhere + QStringLiteral("secret.txt");
    const QString inside = p.LogFolder + QStringLiteral("Other.txt");
    const QByteArray old = "old\r\n";
    writeFile(outside, old);
    writeFile(inside, old);
    const QString path = LogFilePath(p);
    // Stays -1 except for the FIFO, and so also tells the checks below whether there is a pipe to
    // look into.
    int reader = -1;
    switch (target) {
    case Target::Outside:
        QVERIFY(QFile::link(outside, path));
        break;
    case Target::Dangling:
        // The target does not exist, so opening the log for writing through the link would create
        // it.
        QVERIFY(QFile::link(elsewhere + QStringLiteral("new.txt"), path));
        break;
    case Target::OutsideFolder:
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Target::Fifo:
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Someone reads, so that a log opening the FIFO would write into it instead of hanging.
        reader = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
        break;
    case Target::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Target::Inside:
        QVERIFY(QFile::link(inside, path));
        break;
    case Target::LinkedLogFolder:
        QVERIFY(QFile::link(p.LogFolder, copy.folder() + QStringLiteral("/linked")));
        // From here on LogFilePath(p) differs from path, which was taken before the change.
        p.LogFolder = copy.folder() + QStringLiteral("/linked/");
        break;
    }
    // A refused line raises a report that needs an answer. A written line must ask nothing.
    if (!written)
        copy.prompter.answer(Answer::No);

    AppendToLog(p, QStringLiteral("[2024-05-01_10:00:00]<Me>private"), *copy.f().sckControl);

    QCOMPARE(contentOf(outside), old);
    QVERIFY(!QFile::exists(elsewhere + QStringLiteral("new.txt")));
    if (reader >= 0) {
        char byte = 0;
        // Zero is the end of the pipe: no byte was written into it and no writer holds it open. An
        // open but silent writer would give -1.
        QCOMPARE(read(reader, &byte, 1), ssize_t(0));
        close(reader);
    }
    if (written) {
        QVERIFY(copy.prompter.records().empty());
        // The path is asked for anew because of the linked folder. Only the end is compared, since
        // the linked file still has its old line in front.
        QVERIFY(contentOf(LogFilePath(p)).endsWith("<Me>private\r\n"));
        return;
    }
    QCOMPARE(contentOf(inside), old);
    checkLogFailureReported(copy, QStringLiteral("is not a log file"));
}

// The copy under test has widgets, so the QApplication made here must exist before any slot runs.
QTEST_MAIN(DialogueLogTest)
#include "dialogue_log_test.moc"
