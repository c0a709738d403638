// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_content.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The built program, started as a person would start it from its folder.
class SmokeTest : public QObject {
    Q_OBJECT

private:
private slots:
    // The default action of each of these signals is to terminate the process, so an ordinary exit
    // with code 0 shows that the program handles them itself.
    void itStartsWritesItsSettingsAndEndsWithTheSession_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("session ends (SIGTERM)") << int(SIGTERM);
        QTest::newRow("terminal hangs up (SIGHUP)") << int(SIGHUP);
        QTest::newRow("interrupted (SIGINT)") << int(SIGINT);
    }

    // Runs a copy of the program in a temporary folder, so that what it writes beside itself stays
    // out of the build tree and goes away with the folder.
    void itStartsWritesItsSettingsAndEndsWithTheSession() {
        QFETCH(int, signalNumber);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir program(folder.path());
        QVERIFY(QFile::copy(QStringLiteral(PARLAVOX_BINARY_DIR "/parlavox"),
                            program.filePath(QStringLiteral("parlavox"))));
        for (const char* help : {"ParlavoxUK.hlp", "ParlavoxGR.hlp"}) {
            QVERIFY(
                QFile::copy(QDir(QStringLiteral(PARLAVOX_HELP_DIR)).filePath(QLatin1String(help)),
                            program.filePath(QLatin1String(help))));
        }
        // Settings that leave start-up nothing to ask, and no language yet.
        program.mkpath(QStringLiteral("macros"));
        program.mkpath(QStringLiteral("runtime"));
        // The XDG runtime folder is meant to be accessible to its owner alone, and Qt complains
        // about wider permissions.
        QFile::setPermissions(program.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString settingsPath = program.filePath(QStringLiteral("Parlavox.ini"));
        QFile settings(settingsPath);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        // The Language key is left out on purpose: when it turns up later, the program must have
        // written it.
        settings.write(QStringLiteral("[General]\nNickname=Smoke\nMacrosfolder=%1/\n"
                                      "[Logging]\nLogdialogue=False\n")
                           .arg(program.filePath(QStringLiteral("macros")))
                           .toUtf8());
        // Flushes the settings to disk before the program is started and reads them.
        settings.close();

        QProcess parlavox;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the window open on a machine without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Together with the two XDG variables below, this keeps the run away from the home folder
        // and configuration of whoever starts the test.
        environment.insert(QStringLiteral("HOME"), folder.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           program.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           program.filePath(QStringLiteral("runtime")));
        parlavox.setProcessEnvironment(environment);
        parlavox.setWorkingDirectory(folder.path());
        parlavox.start(program.filePath(QStringLiteral("parlavox")), {});
        QVERIFY2(parlavox.waitForStarted(10000), qPrintable(parlavox.errorString()));

        // Polls for up to ten seconds. The key doubles as the sign that start-up has got far
        // enough for the signal to be sent.
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(settingsPath).contains("Language=0"), 10000);
        QCOMPARE(parlavox.state(), QProcess::Running);

        // A result of 0 says only that the signal was sent; the waiting below shows whether the
        // program acted on it.
        QCOMPARE(::kill(pid_t(parlavox.processId()), signalNumber), 0);
        QVERIFY2(parlavox.waitForFinished(5000), "the program did not end");
        // Checked before the exit code, which means something only after a normal exit. A process
        // killed by the signal would report CrashExit.
        QCOMPARE(parlavox.exitStatus(), QProcess::NormalExit);
        QCOMPARE(parlavox.exitCode(), 0);
    }
};

// The test itself creates no widgets; the program under test runs as a separate process with its
// own application object.
QTEST_GUILESS_MAIN(SmokeTest)
#include "smoke_test.moc"
