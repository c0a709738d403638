// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks two path helpers against tables of rows: one puts a separator at the end of a path, the
// other tells whether a folder exists. The separator rows are plain string work and touch no disk.
// Each existence row builds a fresh temporary folder holding one folder and one file, and resolves
// its path against that.
class FoldersTest : public QObject {
    Q_OBJECT

private slots:
    void withTrailingSeparator_data();
    void withTrailingSeparator();
    void folderExists_data();
    void folderExists();
};

void FoldersTest::withTrailingSeparator_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty path: the separator alone")
        << QString() << QString() << QStringLiteral("/");
    QTest::newRow("separator added")
        << QStringLiteral("/home/me/logs") << QString() << QStringLiteral("/home/me/logs/");
    QTest::newRow("already there: unchanged")
        << QStringLiteral("/home/me/logs/") << QString() << QStringLiteral("/home/me/logs/");
    QTest::newRow("root stays root") << QStringLiteral("/") << QString() << QStringLiteral("/");
    QTest::newRow("another separator")
        << QStringLiteral("C:\\Logs") << QStringLiteral("\\") << QStringLiteral("C:\\Logs\\");
    QTest::newRow("another separator, already there")
        << QStringLiteral("C:\\Logs\\") << QStringLiteral("\\") << QStringLiteral("C:\\Logs\\");
    // Only the requested separator counts as already present. The path ends in "/", so "\" is
    // still added and the result ends in both.
    QTest::newRow("a slash is not a backslash")
        << QStringLiteral("C:/Logs/") << QStringLiteral("\\") << QStringLiteral("C:/Logs/\\");
}

void FoldersTest::withTrailingSeparator() {
    QFETCH(QString, path);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    // An empty separator column selects the call with one argument, so those rows also pin down
    // the default separator, "/".
    QCOMPARE(separator.isEmpty() ? WithTrailingSeparator(path)
                                 : WithTrailingSeparator(path, separator),
             expected);
}

void FoldersTest::folderExists_data() {
    QTest::addColumn<QString>("relative"); // "-" stands for the empty path
    QTest::addColumn<bool>("expected");
    QTest::newRow("an existing folder") << QStringLiteral("folder") << true;
    QTest::newRow("an existing folder with the separator") << QStringLiteral("folder/") << true;
    // An empty column means the base folder, which is why the truly empty path needs the "-"
    // marker.
    QTest::newRow("the temporary folder itself") << QString() << true;
    QTest::newRow("a file") << QStringLiteral("file.txt") << false;
    QTest::newRow("a path through a file") << QStringLiteral("file.txt/below") << false;
    QTest::newRow("a missing path") << QStringLiteral("missing") << false;
    QTest::newRow("the empty path") << QStringLiteral("-") << false;
}

void FoldersTest::folderExists() {
    QFETCH(QString, relative);
    QFETCH(bool, expected);
    // The folder and its contents are removed when base goes out of scope, so rows cannot affect
    // each other.
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkdir(QStringLiteral("folder")));
    QFile file(base.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // For example, "-" gives an empty path, an empty column gives base.path(), and "folder/" gives
    // base.path() + "/folder/".
    const QString path = relative == QLatin1String("-") ? QString()
                         : relative.isEmpty()           ? base.path()
                                                        : base.path() + QLatin1Char('/') + relative;
    QCOMPARE(FolderExists(path), expected);
}

// Neither helper needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(FoldersTest)
#include "folders_test.moc"
