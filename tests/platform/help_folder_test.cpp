// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks which folder the program takes its help files from, given the folder it runs in. Every
// row names files to create under a fresh temporary prefix; the test makes bin/, creates those
// files empty and compares the folder found with the expected one under the same prefix.
void touch(const QString& path) {
    // A new prefix has no share/parlavox/ yet, and opening a file for writing does not create its
    // folders.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class HelpFolderTest : public QObject {
    Q_OBJECT

private slots:
    void findsTheHelpFiles_data();
    void findsTheHelpFiles();
};

void HelpFolderTest::findsTheHelpFiles_data() {
    QTest::addColumn<QStringList>("files"); // relative to a prefix; the program is in bin/
    QTest::addColumn<QString>("expected");
    QTest::newRow("beside the program")
        << QStringList{QStringLiteral("bin/ParlavoxUK.hlp"), QStringLiteral("bin/ParlavoxGR.hlp")}
        << QStringLiteral("bin");
    QTest::newRow("installed under share")
        << QStringList{QStringLiteral("share/parlavox/ParlavoxUK.hlp"),
                       QStringLiteral("share/parlavox/ParlavoxGR.hlp")}
        << QStringLiteral("share/parlavox");
    // One help file beside the program is enough: the other one lies only under share, yet bin is
    // expected.
    QTest::newRow("beside wins over installed")
        << QStringList{QStringLiteral("bin/ParlavoxGR.hlp"),
                       QStringLiteral("share/parlavox/ParlavoxUK.hlp")}
        << QStringLiteral("bin");
    // A file of another kind does not make share/parlavox a help folder.
    QTest::newRow("nowhere: the program's folder, where the viewer will say they are missing")
        << QStringList{QStringLiteral("share/parlavox/readme.txt")} << QStringLiteral("bin");
}

void HelpFolderTest::findsTheHelpFiles() {
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    // Some rows put nothing in bin/, but the program's folder has to exist in those too.
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    for (const QString& file : files)
        touch(prefix.filePath(file));
    QCOMPARE(ProgramFolder::helpFolderFor(prefix.filePath(QStringLiteral("bin"))),
             QDir::cleanPath(prefix.filePath(expected)));
}

QTEST_GUILESS_MAIN(HelpFolderTest)
#include "help_folder_test.moc"
