// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/profile.h"

#include "file_content.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {} // namespace

// Checks reading and writing single keys in a settings file made of [section] headers and
// key=value lines. The reading rows pair file content with the string expected; the writing rows
// compare the whole file afterwards, so lines that ought to stay untouched are checked as well.
// The other tests cover the size bound, how a file is replaced, writes that cannot succeed, and a
// round trip through both functions. Every test works in a temporary folder of its own, away from
// real settings.
class ProfileTest : public QObject {
    Q_OBJECT

private slots:
    void readingAKey_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultValue");
        // The greatest length of the result in characters. No place is set aside for a terminating
        // null, unlike in the Windows function of the same name: capacity 32 gives up to 32
        // characters.
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("expected");

        // An ordinary four-letter text, not a null string. No row stores it in its file, so
        // getting it back proves that the default was used.
        const QString null = QStringLiteral("NULL");
        QTest::newRow("stored value") << true << QByteArray("[General]\nLanguage=1\n") << "General"
                                      << "Language"
                                      << "0" << 4 << "1";
        QTest::newRow("section and key in other case")
            << true << QByteArray("[GENERAL]\nlanguage=1\n") << "general"
            << "LANGUAGE"
            << "0" << 4 << "1";
        QTest::newRow("value trimmed of spaces")
            << true << QByteArray("[General]\nNickname =   Nikos Pappas  \n") << "General"
            << "Nickname"
            << "" << 32 << "Nikos Pappas";
        QTest::newRow("spaces around section and key")
            << true << QByteArray("  [ General ]  \n   Nickname=Nikos\n") << "General"
            << "Nickname"
            << "" << 32 << "Nikos";
        // The key exists with nothing after the equals sign, so its empty value wins over the
        // default.
        QTest::newRow("empty value is not the default")
            << true << QByteArray("[General]\nNickname=\n") << "General"
            << "Nickname" << null << 32 << "";
        // The first equals sign ends the key; the second belongs to the value.
        QTest::newRow("value holding an equals sign")
            << true << QByteArray("[Logging]\nLogfolder=C:\\a=b\n") << "Logging"
            << "Logfolder"
            << "" << 1023 << "C:\\a=b";
        QTest::newRow("missing file") << false << QByteArray() << "General"
                                      << "DateStamp" << null << 19 << null;
        QTest::newRow("empty file") << true << QByteArray() << "General"
                                    << "DateStamp" << null << 19 << null;
        // Bold is in the file, but under FontLocal, and a key counts only within its own section.
        QTest::newRow("missing section")
            << true << QByteArray("[FontLocal]\nBold=True\n") << "General"
            << "Bold" << null << 19 << null;
        QTest::newRow("missing key") << true << QByteArray("[General]\nLanguage=1\n") << "General"
                                     << "DateStamp" << null << 19 << null;
        // The key stands above the section asked for, so a search that ignored headers would
        // wrongly return True.
        QTest::newRow("key of another section")
            << true << QByteArray("[General]\nBold=True\n[FontLocal]\nName=Arial\n") << "FontLocal"
            << "Bold" << null << 19 << null;
        // A line above the first header belongs to no section and cannot be found through one.
        QTest::newRow("key before any section")
            << true << QByteArray("Bold=True\n[FontLocal]\nName=Arial\n") << "FontLocal"
            << "Bold" << null << 19 << null;
        // Both ; and # begin a comment, so neither line sets Language and the default 0 comes
        // back.
        QTest::newRow("commented key")
            << true << QByteArray("[General]\n;Language=1\n#Language=2\n") << "General"
            << "Language"
            << "0" << 4 << "0";
        QTest::newRow("capacity 32 cuts a long nickname")
            << true << QByteArray("[General]\nNickname=" + QByteArray(40, 'n') + "\n") << "General"
            << "Nickname"
            << "" << 32 << QString(32, QLatin1Char('n'));
        QTest::newRow("capacity 4 cuts the language")
            << true << QByteArray("[General]\nLanguage=12345\n") << "General"
            << "Language"
            << "0" << 4 << "1234";
        // These letters take two bytes each in UTF-8, so a cut after 4 bytes would leave two
        // letters. Four are expected.
        QTest::newRow("capacity cuts Greek by characters")
            << true << QByteArray("[General]\nNickname=Αλέξανδρος\n") << "General"
            << "Nickname"
            << "" << 4 << "Αλέξ";
        // The limit holds for the default as well: "NULL" at capacity 2 becomes "NU".
        QTest::newRow("default is cut too") << false << QByteArray() << "General"
                                            << "DateStamp" << null << 2 << "NU";
        // With no room at all the result is empty, even though the key has a value.
        QTest::newRow("capacity 0") << true << QByteArray("[General]\nLanguage=1\n") << "General"
                                    << "Language"
                                    << "0" << 0 << "";
        QTest::newRow("first of two keys")
            << true << QByteArray("[General]\nLanguage=1\nLANGUAGE=0\n") << "General"
            << "Language"
            << "0" << 4 << "1";
        // The second header matches too, since case is ignored, but the search ends with the first
        // such section. Language stands only in the second, so the default 0 is returned.
        QTest::newRow("first of two sections")
            << true << QByteArray("[General]\nNickname=a\n[general]\nNickname=b\nLanguage=1\n")
            << "General"
            << "Language"
            << "0" << 4 << "0";
        QTest::newRow("CRLF line ends")
            << true << QByteArray("[General]\r\nNickname=Nikos\r\nLanguage=1\r\n") << "General"
            << "Nickname"
            << "" << 32 << "Nikos";
        QTest::newRow("UTF-8 Greek")
            << true << QByteArray("[General]\nNickname=Νίκος\n") << "General"
            << "Nickname"
            << "" << 32 << "Νίκος";
        // These bytes are not valid UTF-8, because 0xCD would need a continuation byte after it
        // and 0xDF is none. The text is then read as Windows-1253 and gives the same name as the
        // row above.
        QTest::newRow("Windows-1253 Greek")
            << true << QByteArray("[General]\nNickname=\xCD\xDF\xEA\xEF\xF2\n") << "General"
            << "Nickname"
            << "" << 32 << "Νίκος";
        // Removing just one mark would leave an invisible character before the bracket, and the
        // section would not be found.
        QTest::newRow("byte order marks before the first section")
            << true << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[General]\nLanguage=1\n") << "General"
            << "Language"
            << "0" << 4 << "1";
    }

    void readingAKey() {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, defaultValue);
        QFETCH(int, capacity);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        // A missing file and an empty one are separate cases, so the file is created only where
        // the row asks for it.
        if (fileExists)
            writeFile(path, content);
        QCOMPARE(GetPrivateProfileString(section, key, defaultValue, capacity, path), expected);
    }

    void readingStopsAtTheBound() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        QByteArray content = "[General]\nLanguage=1\n";
        // Comment lines push the next key past 2 MiB, while Language stays near the start.
        while (content.size() < 2 * 1024 * 1024)
            content += "; a comment line that fills the file beyond any settings file size\n";
        content += "Nickname=far\n";
        writeFile(path, content);
        QCOMPARE(GetPrivateProfileString("General", "Language", "0", 4, path), QStringLiteral("1"));
        // Nickname is in the right section but beyond the part that is read, so the empty default
        // comes back.
        QCOMPARE(GetPrivateProfileString("General", "Nickname", "", 32, path), QString());
    }

    void writingAKey_data() {
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // A missing file is created together with the section header the key needs.
        QTest::newRow("creates the file") << false << QByteArray() << "General"
                                          << "Language"
                                          << "0" << QByteArray("[General]\nLanguage=0\n");
        QTest::newRow("appends a new section at the end")
            << true << QByteArray("[General]\nLanguage=0\n") << "Logging"
            << "Logdialogue"
            << "True" << QByteArray("[General]\nLanguage=0\n[Logging]\nLogdialogue=True\n");
        // The two blank lines go on separating the sections, so the key is placed above them and
        // not directly before the next header.
        QTest::newRow("new key goes to the end of its section, before blank lines")
            << true << QByteArray("[General]\nLanguage=0\n\n\n[FontLocal]\nName=Tahoma\n")
            << "General"
            << "Nickname"
            << "Nikos"
            << QByteArray("[General]\nLanguage=0\nNickname=Nikos\n\n\n[FontLocal]\nName=Tahoma\n");
        // "general" matches the existing [General], so no second section is added and the header
        // keeps its spelling.
        QTest::newRow("new key in the last section")
            << true << QByteArray("[General]\nLanguage=0\n") << "general"
            << "Nickname"
            << "Nikos" << QByteArray("[General]\nLanguage=0\nNickname=Nikos\n");
        // The key keeps its capitals, but the spaces around key and value go: "  NICKNAME = old  "
        // becomes "NICKNAME=new".
        QTest::newRow("replaces the value in place, keeping the key's spelling")
            << true << QByteArray("[general]\n  NICKNAME = old  \nLanguage=0\n") << "General"
            << "Nickname"
            << "new" << QByteArray("[general]\nNICKNAME=new\nLanguage=0\n");
        QTest::newRow("keeps comments, blank lines and order")
            << true
            << QByteArray("; Parlavox settings\n\n[General]\n# language\nLanguage=0\n\n"
                          "[FontLocal]\n; size in points\nSize=7.8\n")
            << "FontLocal"
            << "Size"
            << "10"
            << QByteArray("; Parlavox settings\n\n[General]\n# language\nLanguage=0\n\n"
                          "[FontLocal]\n; size in points\nSize=10\n");
        // The comment stays as it is and a real key is added below it.
        QTest::newRow("a commented key is not replaced")
            << true << QByteArray("[General]\n;Language=1\n") << "General"
            << "Language"
            << "0" << QByteArray("[General]\n;Language=1\nLanguage=0\n");
        // The new line takes its ending from the file; a bare line feed would leave two kinds of
        // line end in it.
        QTest::newRow("CRLF file stays CRLF")
            << true << QByteArray("[General]\r\nLanguage=0\r\n") << "General"
            << "Nickname"
            << "Nikos" << QByteArray("[General]\r\nLanguage=0\r\nNickname=Nikos\r\n");
        // Reading returns the first of two equal keys, so a change to the second would have no
        // effect on what is read.
        QTest::newRow("the first of two keys is replaced")
            << true << QByteArray("[General]\nLanguage=0\nLanguage=0\n") << "General"
            << "Language"
            << "1" << QByteArray("[General]\nLanguage=1\nLanguage=0\n");
        // Nickname exists only in the second [General], which reading does not search. Changing it
        // there would go unseen, so the key is added to the first.
        QTest::newRow("the first of two sections takes the key")
            << true << QByteArray("[General]\nLanguage=0\n[General]\nNickname=a\n") << "General"
            << "Nickname"
            << "b" << QByteArray("[General]\nLanguage=0\nNickname=b\n[General]\nNickname=a\n");
        // The unfinished last line still counts as a key, and the saved file ends with a line
        // feed.
        QTest::newRow("a file without a final line end")
            << true << QByteArray("[General]\nLanguage=0") << "General"
            << "Language"
            << "1" << QByteArray("[General]\nLanguage=1\n");
        // Storing one key saves the whole file as UTF-8, so Nickname is converted from
        // Windows-1253 although only Language was set.
        QTest::newRow("Greek is written as UTF-8")
            << true << QByteArray("[General]\nNickname=\xCD\xDF\xEA\xEF\xF2\n") << "General"
            << "Language"
            << "1" << QByteArray("[General]\nNickname=Νίκος\nLanguage=1\n");
        // Both marks are dropped, and [General] is recognised as the existing section instead of
        // being appended a second time.
        QTest::newRow("a doubled byte order mark goes, its section stays")
            << true << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[General]\nLanguage=0\n") << "General"
            << "Nickname"
            << "Nikos" << QByteArray("[General]\nLanguage=0\nNickname=Nikos\n");
        // Carriage return and line feed each become a space, hence two spaces after "a" and one
        // before "b". Left in, they would let part of a value stand as a section header of its
        // own.
        QTest::newRow("a value stays on one line")
            << false << QByteArray() << "General"
            << "Nickname"
            << "a\r\n[Evil]\nb" << QByteArray("[General]\nNickname=a  [Evil] b\n");
    }

    void writingAKey() {
        QFETCH(bool, fileExists);
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        if (fileExists)
            writeFile(path, before);
        WritePrivateProfileString(section, key, value, path);
        QCOMPARE(contentOf(path), after);
    }

    void writingReplacesTheFileWhole() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        writeFile(path, "[General]\nLanguage=0\n");
        // A reader that opened the old file keeps reading the old content: the file was replaced,
        // not truncated and written again in place.
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        WritePrivateProfileString("General", "Language", "1", path);
        // Nothing was read before the write, so this content comes from the old file itself and
        // not from a buffer filled earlier.
        QCOMPARE(old.readAll(), QByteArray("[General]\nLanguage=0\n"));
        QCOMPARE(contentOf(path), QByteArray("[General]\nLanguage=1\n"));
        // Hidden files are listed too, so a temporary file left behind by the write would show up
        // here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList({QStringLiteral("Parlavox.ini")}));
    }

    // A value stored again as it stands leaves the file as it is, not replaced by a copy.
    void writingTheValueAKeyHoldsLeavesTheFileAlone() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        writeFile(path, "[General]\nLanguage=0\n");
        // The inode number identifies the file rather than its name, so it tells a replaced file
        // from an untouched one even if their contents are equal. A failed stat gives 0, which the
        // check below rules out for the starting value.
        const auto inode = [&] {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
        };
        const ino_t before = inode();
        QVERIFY(before != 0);
        // Language already holds 0, so there is nothing to save.
        WritePrivateProfileString("General", "Language", "0", path);
        QCOMPARE(inode(), before);
        WritePrivateProfileString("General", "Language", "1", path);
        // A changed value does bring a new inode, which shows that the comparison above would have
        // noticed a replacement.
        QVERIFY(inode() != before);
        QCOMPARE(contentOf(path), QByteArray("[General]\nLanguage=1\n"));
    }

    void aWriteThatCannotWorkChangesNothing() {
        QTemporaryDir folder;
        const QString missingFolder = folder.filePath(QStringLiteral("missing/Parlavox.ini"));
        // The folder in this path does not exist. The write has to give up without creating the
        // file.
        WritePrivateProfileString("General", "Language", "1", missingFolder);
        QVERIFY(!QFile::exists(missingFolder));

        // A file too large to be a settings file is not cut down to the part that was read.
        const QString huge = folder.filePath(QStringLiteral("huge.ini"));
        // The key stands at the very start, within reach of a bounded read, so size alone is the
        // reason to leave this file unchanged. The filling is one long comment line of 2 MiB.
        const QByteArray content = "[General]\nLanguage=0\n" + QByteArray(2 * 1024 * 1024, ';');
        writeFile(huge, content);
        WritePrivateProfileString("General", "Language", "1", huge);
        QCOMPARE(contentOf(huge), content);
    }

    void writtenKeysReadBack() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        WritePrivateProfileString("General", "Language", "1", path);
        WritePrivateProfileString("FontLocal", "Name", "Times New Roman", path);
        // General already exists, so this key joins it above [FontLocal] instead of going to the
        // end of the file.
        WritePrivateProfileString("General", "Nickname", "Νίκος", path);
        // The other case still means the same section and key: Arial replaces Times New Roman, and
        // both names keep the spelling they were first written with.
        WritePrivateProfileString("fontlocal", "name", "Arial", path);
        QCOMPARE(GetPrivateProfileString("General", "Language", "0", 4, path), QStringLiteral("1"));
        QCOMPARE(GetPrivateProfileString("General", "Nickname", "", 32, path),
                 QStringLiteral("Νίκος"));
        QCOMPARE(GetPrivateProfileString("FontLocal", "Name", "", 1023, path),
                 QStringLiteral("Arial"));
        // Four writes leave three keys, grouped by section and not in the order they were written.
        QCOMPARE(contentOf(path),
                 QByteArray("[General]\nLanguage=1\nNickname=Νίκος\n[FontLocal]\nName=Arial\n"));
    }
};

QTEST_GUILESS_MAIN(ProfileTest)
#include "profile_test.moc"
