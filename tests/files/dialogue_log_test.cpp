#include "files/dialogue_log.h"

#include "file_content.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QFile>
#include <QTest>

using Prompt::Answer;

class DialogueLogTest : public QObject {
    Q_OBJECT

private slots:
    void linesAreWrittenOnlyWhileLoggingAndAChatAreOn_data();
    void linesAreWrittenOnlyWhileLoggingAndAChatAreOn();
    void aFolderWithoutSeparatorStillWorks();
    void aLogFolderThatVanishedIsReported();
};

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
    AppendToLog(p, QStringLiteral("[2024-05-01_10:00:00]<Me>Γεια σου"), *copy.f().sckControl);
    AppendToLog(p, QStringLiteral("second"), *copy.f().sckControl);

    const QString path = p.LogFolder + QStringLiteral("Friend.txt");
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
    p.LogFolder = copy.folder() + QStringLiteral("/gone/");
    p.LogFileName = QStringLiteral("Friend");
    p.LogDialogue = true;
    p.LogActive = true;
    p.IsConnected = true;
    copy.prompter.answer(Answer::No);
    AppendToLog(p, QStringLiteral("lost"), *copy.f().sckControl);
    QCOMPARE(copy.prompter.last().title, QStringLiteral("Parlavox, 240."));
    QVERIFY(!p.IsConnected); // the report ends the connection
    QCOMPARE(copy.f().focusWidget(), copy.f().rtbCommands);
    QVERIFY(!p.isEnded());
}

QTEST_MAIN(DialogueLogTest)
#include "dialogue_log_test.moc"
