// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class ProgramFolderTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of this object, so a configuration folder made by one test is still
    // there for the next.
    QTemporaryDir home_;

private slots:
    // Qt Test calls this before each test function and each data row, which clears an
    // XDG_CONFIG_HOME set by the row before.
    void init() {
        qputenv("HOME", home_.path().toUtf8());
        qunsetenv("XDG_CONFIG_HOME");
    }

    void theProgramFolderIsTheExecutablesFolder() {
        QCOMPARE(ProgramFolder::path(), QFileInfo(QCoreApplication::applicationFilePath()).path());
    }

    void aWritableProgramFolderKeepsTheSettings() {
        QTemporaryDir program;
        QCOMPARE(ProgramFolder::settingsFolderFor(program.path()), program.path());
        // Finding out leaves nothing behind.
        QCOMPARE(
            QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList());
        // This holds only while no earlier test has made .config in the shared home. Test slots
        // run in the order they are declared, so this one must stay ahead of those that send
        // settings there.
        QVERIFY(!QDir(home_.filePath(QStringLiteral(".config"))).exists());
    }

    void otherwiseTheConfigurationFolderTakesThem_data() {
        QTest::addColumn<QString>("configHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("XDG_CONFIG_HOME set")
            << QStringLiteral("xdg") << QStringLiteral("xdg/parlavox");
        QTest::newRow("XDG_CONFIG_HOME unset") << QString() << QStringLiteral(".config/parlavox");
        QTest::newRow("relative XDG_CONFIG_HOME is ignored")
            << QStringLiteral("relative") << QStringLiteral(".config/parlavox");
    }

    void otherwiseTheConfigurationFolderTakesThem() {
        QFETCH(QString, configHome);
        QFETCH(QString, expected);
        // The word xdg becomes an absolute path inside the home folder, any other text is set as
        // it stands and so stays relative, and an empty one leaves the variable unset.
        if (configHome == QStringLiteral("xdg"))
            qputenv("XDG_CONFIG_HOME", home_.filePath(configHome).toUtf8());
        else if (!configHome.isEmpty())
            qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        // A program folder that is no folder at all cannot take files, even for root.
        const QString notAFolder = home_.filePath(QStringLiteral("Parlavox"));
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        const QString folder = ProgramFolder::settingsFolderFor(notAFolder);
        QCOMPARE(folder, home_.filePath(expected));
        // The folder is not just named but exists when the call returns.
        QVERIFY(QFileInfo(folder).isDir());
    }

    // A prefix laid out as /usr with its bin folder writable, as /usr/bin is for root.
    void anInstalledCopyKeepsItsSettingsInTheConfigurationFolder_data() {
        QTest::addColumn<QStringList>("helpIn");
        QTest::addColumn<bool>("installed");
        QTest::newRow("help under share: installed")
            << QStringList{QStringLiteral("share/parlavox")} << true;
        QTest::newRow("help beside: a portable copy")
            << QStringList{QStringLiteral("bin")} << false;
        QTest::newRow("help in both: the copy beside comes first")
            << QStringList{QStringLiteral("bin"), QStringLiteral("share/parlavox")} << false;
        QTest::newRow("no help anywhere: a bare build") << QStringList{} << false;
    }

    void anInstalledCopyKeepsItsSettingsInTheConfigurationFolder() {
        QFETCH(QStringList, helpIn);
        QFETCH(bool, installed);
        QTemporaryDir prefix;
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        for (const QString& folder : helpIn) {
            QVERIFY(root.mkpath(folder));
            QFile help(root.filePath(folder + QStringLiteral("/ParlavoxGR.hlp")));
            // An empty file will do, since its presence alone marks where the help is.
            QVERIFY(help.open(QIODevice::WriteOnly));
        }
        const QString bin = root.filePath(QStringLiteral("bin"));

        // The bin folder is writable in every row, so the place of the help file decides here, not
        // the right to write.
        QCOMPARE(ProgramFolder::settingsFolderFor(bin),
                 installed ? home_.filePath(QStringLiteral(".config/parlavox")) : bin);
        QCOMPARE(ProgramFolder::helpFolderFor(bin),
                 installed ? root.filePath(QStringLiteral("share/parlavox")) : bin);
    }

    void aReadOnlyProgramFolderSendsTheSettingsAway() {
        // Permission bits do not hold root back, so the folder would still count as writable.
        if (geteuid() == 0)
            QSKIP("Root writes into read-only folders");
        QTemporaryDir program;
        QVERIFY(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
        const QString folder = ProgramFolder::settingsFolderFor(program.path());
        // The right to write is given back before the comparison, because a failing QCOMPARE
        // leaves the function at once.
        QFile::setPermissions(program.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(folder, home_.filePath(QStringLiteral(".config/parlavox")));
    }
};

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "program_folder_test.moc"
