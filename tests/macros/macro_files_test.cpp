// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macros/macro_files.h"

#include "core/parlavox.h"
#include "file_content.h"
#include "macros/macro_messages.h"
#include "test_copy.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// The tests compare names and kinds of files, so the same minimal RTF text serves for all of them.
void writeMacroFile(const QString& path) {
    writeFile(path, "{\\rtf1 x\\par}");
}

} // namespace

// Checks how macro names and files map onto each other: MacroPath turns a name into a path under
// MacrosFolder, and MacroNames turns a folder back into names. Two tests create real files, point
// MacrosFolder at them and ask both MacroNames and IsMacroFile, which have to agree on the same
// entries. The last test stands apart and pins the forbidden-characters line in both languages.
class MacroFilesTest : public QObject {
    Q_OBJECT

private slots:
    void macroPathAddsTheSeparatorOnce_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::newRow("folder with separator") << "/m/"
                                               << "/m/hello.rtf";
        QTest::newRow("folder without separator") << "/m"
                                                  << "/m/hello.rtf";
        // An empty folder gains the separator too, so the path starts at the root instead of being
        // a relative "hello.rtf".
        QTest::newRow("no folder") << ""
                                   << "/hello.rtf";
    }

    void macroPathAddsTheSeparatorOnce() {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        TestCopy copy;
        Parlavox& p = copy.p();
        p.MacrosFolder = folder;
        QCOMPARE(MacroPath(p, QStringLiteral("hello")), path);
    }

    void onlyNormalFilesInTheFolderAreMacros() {
        TestCopy copy;
        Parlavox& p = copy.p();
        const QString macros = copy.makeFolder(QStringLiteral("macros"));
        const QString outside = copy.folder() + QStringLiteral("/outside.rtf");
        p.MacrosFolder = macros;
        writeMacroFile(macros + QStringLiteral("beta.rtf"));
        writeMacroFile(macros + QStringLiteral("Alpha.rtf"));
        writeMacroFile(macros + QStringLiteral("gamma_2.rtf"));
        // These four are ordinary files left out for their names alone: a leading dot, an
        // upper-case suffix, a suffix that is not last, and a different suffix.
        writeMacroFile(macros + QStringLiteral(".h.rtf"));
        writeMacroFile(macros + QStringLiteral("upper.RTF"));
        writeMacroFile(macros + QStringLiteral("kept.rtf.bak"));
        writeMacroFile(macros + QStringLiteral("notes.txt"));
        writeMacroFile(outside);
        QVERIFY(QDir().mkpath(macros + QStringLiteral("x.rtf")));
        // The target is a regular file, but it lies outside the macros folder, so this link is
        // refused while "in", which leads to beta.rtf, is accepted.
        QVERIFY(QFile::link(outside, macros + QStringLiteral("out.rtf")));
        QVERIFY(
            QFile::link(macros + QStringLiteral("beta.rtf"), macros + QStringLiteral("in.rtf")));
        // Nothing creates gone.txt, so the link dangles; a symbolic link can be made without its
        // target.
        QVERIFY(
            QFile::link(macros + QStringLiteral("gone.txt"), macros + QStringLiteral("dead.rtf")));
        // Opening a pipe for reading blocks until a writer comes, so code that opened every entry
        // to inspect it would hang here.
        QCOMPARE(mkfifo(qPrintable(macros + QStringLiteral("pipe.rtf")), 0600), 0);

        // The list comparison covers order too, and "in" appears under the link's own name.
        QCOMPARE(MacroNames(p), QStringList({QStringLiteral("Alpha"), QStringLiteral("beta"),
                                             QStringLiteral("gamma_2"), QStringLiteral("in")}));
        QVERIFY(IsMacroFile(p, MacroPath(p, QStringLiteral("beta"))));
        QVERIFY(IsMacroFile(p, MacroPath(p, QStringLiteral("in"))));
        for (const char* name : {"x", "out", "dead", "pipe", "missing"})
            QVERIFY2(!IsMacroFile(p, MacroPath(p, QLatin1String(name))), name);
    }

    void aFolderWithoutSeparatorListsTheSame() {
        TestCopy copy;
        Parlavox& p = copy.p();
        const QString macros = copy.makeFolder(QStringLiteral("macros"));
        writeMacroFile(macros + QStringLiteral("hello.rtf"));
        // makeFolder returns a path that ends in a separator, and this drops just that character.
        p.MacrosFolder = macros.chopped(1);
        QCOMPARE(MacroNames(p), QStringList{QStringLiteral("hello")});
        QVERIFY(IsMacroFile(p, MacroPath(p, QStringLiteral("hello"))));
    }

    void noFolderHasNoMacros() {
        TestCopy copy;
        Parlavox& p = copy.p();
        p.MacrosFolder.clear();
        QCOMPARE(MacroNames(p), QStringList());
        p.MacrosFolder = QStringLiteral("/no/such/folder/");
        QCOMPARE(MacroNames(p), QStringList());
    }

    void theForbiddenCharactersLine() {
        QCOMPARE(MacroMessages::ForbiddenCharactersLine(false),
                 QStringLiteral("Avoid using the characters  \\  /  :  *  ?  \"  <  >  |  .  "
                                "and the space."));
        QCOMPARE(MacroMessages::ForbiddenCharactersLine(true),
                 QStringLiteral("Αποφύγετε την χρήση των χαρακτήρων  \\  /  :  *  ?  \"  <  >  |"
                                "  .  και το κενό."));
    }
};

QTEST_MAIN(MacroFilesTest)
#include "macro_files_test.moc"
