// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_content.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// `cmake --install` of this build into a prefix of the test's own, and the installed program run
// from there the way a system installation runs: from a folder it cannot write into.
class InstalledCopyTest : public QObject {
    Q_OBJECT

private:
    // One installation serves all the tests: prefix, home, config and runtime lie under this
    // folder, which is deleted together with the test object.
    QTemporaryDir root_;

    QString prefix() const { return root_.filePath(QStringLiteral("prefix")); }
    QString bin() const { return root_.filePath(QStringLiteral("prefix/bin")); }

    // A folder for the program's user, who may be another user than the test's.
    static void makeFolderFor(const QString& path, const passwd* user) {
        QVERIFY(QDir().mkpath(path));
        // Owner-only access (0700) is what a runtime folder must have for XDG_RUNTIME_DIR.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Null leaves the folder with the test's own user. A user is passed only by a test running
        // as root, as chown to somebody else needs that.
        if (user)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid), 0);
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        QProcess install;
        // Merging the channels lets the failure message below include what cmake wrote to its
        // error output.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(PARLAVOX_BINARY_DIR),
                       QStringLiteral("--prefix"), prefix()});
        // False stands both for a cmake that did not start and for one still running after 60
        // seconds.
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
    }

    void eachFileIsWhereDesktopsLookForIt_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << QStringLiteral("bin/parlavox") << true;
        QTest::newRow("English help") << QStringLiteral("share/parlavox/ParlavoxUK.hlp") << false;
        QTest::newRow("Greek help") << QStringLiteral("share/parlavox/ParlavoxGR.hlp") << false;
        QTest::newRow("desktop entry")
            << QStringLiteral("share/applications/io.github.parlavox.Parlavox.desktop") << false;
        QTest::newRow("AppStream metainfo")
            << QStringLiteral("share/metainfo/io.github.parlavox.Parlavox.metainfo.xml") << false;
        QTest::newRow("copyright") << QStringLiteral("share/doc/parlavox/copyright") << false;
        QTest::newRow("changelog") << QStringLiteral("share/doc/parlavox/changelog.gz") << false;
        QTest::newRow("manual page") << QStringLiteral("share/man/man1/parlavox.1.gz") << false;
        QTest::newRow("Greek manual page")
            << QStringLiteral("share/man/el/man1/parlavox.1.gz") << false;
        QTest::newRow("icon 32x32")
            << QStringLiteral("share/icons/hicolor/32x32/apps/parlavox.png") << false;
        QTest::newRow("icon 128x128")
            << QStringLiteral("share/icons/hicolor/128x128/apps/parlavox.png") << false;
        QTest::newRow("scalable icon")
            << QStringLiteral("share/icons/hicolor/scalable/apps/parlavox.svg") << false;
    }

    // The executable flag is compared both ways, so a help file installed with an execute bit
    // fails just as a program without one does.
    void eachFileIsWhereDesktopsLookForIt() {
        QFETCH(QString, file);
        QFETCH(bool, executable);
        const QFileInfo info(QDir(prefix()).filePath(file));
        QVERIFY2(info.isFile(), qPrintable(file));
        QVERIFY(info.size() > 0);
        QCOMPARE(info.isExecutable(), executable);
    }

    // The paths are compared as text, so the result must come cleaned:
    // prefix/bin/../share/parlavox would fail although it names the same folder.
    void theInstalledProgramFindsItsHelpUnderShare() {
        QCOMPARE(ProgramFolder::helpFolderFor(bin()),
                 QDir::cleanPath(QDir(prefix()).filePath(QStringLiteral("share/parlavox"))));
    }

    // An installed copy keeps its settings out of its bin folder also where it could write
    // there: as root, who writes into /usr/bin, or as the owner of a prefix of its own. Where it
    // cannot, root runs it as nobody and anyone else takes the write permission off the folder.
    void anInstalledCopyKeepsItsSettingsInTheConfigFolder_data() {
        QTest::addColumn<bool>("binWritable");
        QTest::newRow("bin writable (root and /usr/bin)") << true;
        QTest::newRow("bin not writable") << false;
    }

    void anInstalledCopyKeepsItsSettingsInTheConfigFolder() {
        QFETCH(bool, binWritable);
        // Stays null unless root runs the row without write access; makeFolderFor below then
        // leaves the folders with the test's user.
        const passwd* nobody = nullptr;
        QStringList command{QDir(bin()).filePath(QStringLiteral("parlavox"))};
        // Permission bits do not stop root from writing, so this row needs another user there
        // instead of a changed mode.
        if (!binWritable && geteuid() == 0) {
            nobody = getpwnam("nobody");
            const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
            if (!nobody || setpriv.isEmpty())
                QSKIP("running as another user needs the user nobody and setpriv");
            // The result reads setpriv --reuid=N --regid=N --clear-groups -- prefix/bin/parlavox.
            // Without --clear-groups the process would keep root's supplementary groups.
            command = QStringList{setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                  QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--")} +
                      command;
            // A temporary folder is created for its owner alone; the other user must be able to
            // pass through it to reach bin and home.
            QVERIFY(QFile::setPermissions(root_.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadOther |
                                                            QFile::ExeOther));
        } else if (!binWritable) {
            QVERIFY(QFile::setPermissions(bin(), QFile::ReadOwner | QFile::ExeOwner));
        }
        const QString home = root_.filePath(QStringLiteral("home"));
        // The rows share root_, so a Parlavox.ini left by the first would satisfy the wait in the
        // second. Removing a folder that does not exist yet counts as success.
        for (const char* folder : {"home", "config", "runtime"}) {
            QVERIFY(QDir(root_.filePath(QLatin1String(folder))).removeRecursively());
            makeFolderFor(root_.filePath(QLatin1String(folder)), nobody);
        }

        QProcess parlavox;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // HOME and the XDG folders point into the test's root, which keeps the real user's
        // settings out of the run.
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           root_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           root_.filePath(QStringLiteral("runtime")));
        parlavox.setProcessEnvironment(environment);
        parlavox.setWorkingDirectory(home);
        // start takes the arguments by reference, so it sees the list without its first entry,
        // whichever argument is evaluated first.
        parlavox.start(command.takeFirst(), command);
        QVERIFY2(parlavox.waitForStarted(10000), qPrintable(parlavox.errorString()));

        // Start-up writes the language it settled on.
        const QString settings = root_.filePath(QStringLiteral("config/parlavox/Parlavox.ini"));
        QTRY_VERIFY_WITH_TIMEOUT(contentOf(settings).contains("Language=0"), 10000);
        // setpriv replaces itself with the program, so the process id is the program's in both
        // cases.
        QCOMPARE(::kill(pid_t(parlavox.processId()), SIGTERM), 0);
        QVERIFY2(parlavox.waitForFinished(5000), "the program did not end");
        // Comes before the remaining checks because a failed one returns at once, and bin can be
        // emptied at the end only while its owner may write to it.
        QFile::setPermissions(bin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A process killed by the signal would count as CrashExit; the program has to catch
        // SIGTERM and return 0.
        QCOMPARE(parlavox.exitStatus(), QProcess::NormalExit);
        QCOMPARE(parlavox.exitCode(), 0);
        // Hidden files are listed too, so a settings or lock file written beside the program fails
        // the test.
        QCOMPARE(QDir(bin()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("parlavox")});
    }
};

// The test itself needs no display; only the child process creates windows.
QTEST_GUILESS_MAIN(InstalledCopyTest)
#include "installed_copy_test.moc"
