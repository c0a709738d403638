// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// `cpack -G DEB` of this build, then the package unpacked into a root of the test's own
// (`dpkg-deb -x`, as dpkg would lay it out): the control fields a system needs to install it,
// every file the desktop entry names at the place it names, and what Debian's own checkers
// (lintian, appstreamcli, desktop-file-validate) say of the package and its files.
class DebianPackageTest : public QObject {
    Q_OBJECT

private:
    // DesktopFile is built from this value, so AppId has to stay declared first: static members
    // are initialised in the order of their definitions.
    static inline const QString AppId = QStringLiteral("io.github.parlavox.Parlavox");
    static inline const QString DesktopFile = AppId + QStringLiteral(".desktop");
    QTemporaryDir work_;
    // Set by initTestCase() and read by field() and the lintian test.
    QString package_;

    QString root() const { return work_.filePath(QStringLiteral("root")); }
    // Takes an absolute path inside the package. The leading slash must go, because
    // QDir::filePath() returns an absolute path unchanged and the tests would then look at the
    // host system's files. "/usr/bin" becomes "usr/bin" below root().
    QString rootPath(const QString& path) const { return QDir(root()).filePath(path.mid(1)); }

    // For tools whose output is wanted and whose failure is an error. A failure is logged and
    // gives an empty result, which then fails the caller's own comparison.
    static QByteArray run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // The wait also returns false when the program cannot be started, so that case ends in the
        // same warning.
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            qWarning().noquote() << program << arguments.join(u' ')
                                 << process.readAllStandardError();
            return {};
        }
        return process.readAllStandardOutput();
    }

    // A checker's exit code and what it printed on both channels.
    struct Verdict {
        // Stands for a run without a usable exit code, such as a crash or a timeout, so a check
        // for 0 fails.
        int exitCode = -1;
        QString output;
    };

    // Unlike run(), this treats a non-zero exit code as a result to report, because a checker uses
    // it to express its opinion.
    static Verdict check(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(240000))
            return {-1, program + QStringLiteral(" did not finish")};
        // The exit code means something only after a normal exit; a crash is reported as -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAll())};
    }

    static QString checker(const char* name) {
        // Empty when the tool is not installed, which the callers turn into a skip.
        return QStandardPaths::findExecutable(QLatin1String(name));
    }

    static QString gunzipped(const QString& path) {
        // Writes the unpacked text to standard output and leaves the file as it is; "--" keeps the
        // path from being read as an option.
        return QString::fromUtf8(
            run(QStringLiteral("gzip"), {QStringLiteral("-dc"), QStringLiteral("--"), path}));
    }

    QString field(const QString& name) const {
        // Trimming removes the line end that dpkg-deb prints after the value. The line breaks
        // inside a long field such as Description remain, and the patterns below depend on them.
        return QString::fromUtf8(
                   run(QStringLiteral(DPKG_DEB), {QStringLiteral("--field"), package_, name}))
            .trimmed();
    }

    // The keys of the [Desktop Entry] group, untranslated ones only.
    static QMap<QString, QString> desktopEntry(const QString& path) {
        QFile file(path);
        QMap<QString, QString> keys;
        // An unreadable file gives an empty map, so the first comparison of a key fails.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return keys;
        bool inEntry = false;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // Each group header switches reading on or off, so keys of later groups, such as
            // desktop actions, cannot replace those of the main entry.
            if (line.startsWith(u'['))
                inEntry = line.trimmed() == QStringLiteral("[Desktop Entry]");
            const qsizetype equals = line.indexOf(u'=');
            // Splits at the first "=", so a value may contain more of them: "Exec=app --x=1" gives
            // "Exec" and "app --x=1". A bracket in front of the "=" marks a translated key such as
            // "Name[el]", which is left out.
            if (inEntry && equals > 0 && !line.left(equals).contains(u'['))
                keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
        return keys;
    }

    // The first word of Exec, found as the desktop finds it: as written when absolute, else on
    // the PATH, whose folders are those of the unpacked root here.
    QString execFile(const QString& exec) const {
        // An empty Exec gives an empty program name. The candidates below are then folders, which
        // isFile() rejects, so the result is empty too.
        const QString program = exec.split(u' ', Qt::SkipEmptyParts).value(0);
        // An absolute path is returned without a look at the disk; the caller tests whether it is
        // executable.
        if (program.startsWith(u'/'))
            return rootPath(program);
        for (const char* folder : {"/usr/local/bin", "/usr/bin", "/bin"}) {
            const QString candidate = QDir(rootPath(QLatin1String(folder))).filePath(program);
            if (QFileInfo(candidate).isFile())
                return candidate;
        }
        return {};
    }

    // The icon files a desktop would find for the name in the hicolor theme.
    QStringList iconFiles(const QString& icon) const {
        // An absolute icon path bypasses the theme and yields one file or none.
        if (icon.startsWith(u'/'))
            return QFileInfo(rootPath(icon)).isFile() ? QStringList{rootPath(icon)} : QStringList{};
        QStringList found;
        // Escaping keeps the dots of the application id literal. For the name "a.b" the pattern
        // accepts ".../48x48/apps/a.b.png" but neither "axb.png" nor the same file outside an
        // "apps" folder.
        const QRegularExpression name(
            QStringLiteral("/apps/%1\\.(png|svg|xpm)$").arg(QRegularExpression::escape(icon)));
        // The walk covers all sizes of the theme. If the theme folder is absent, it finds nothing
        // and the list stays empty.
        QDirIterator theme(rootPath(QStringLiteral("/usr/share/icons/hicolor")), QDir::Files,
                           QDirIterator::Subdirectories);
        while (theme.hasNext()) {
            const QString file = theme.next();
            if (name.match(file).hasMatch())
                found.append(file);
        }
        return found;
    }

private slots:
    void initTestCase() {
        QVERIFY(work_.isValid());
        // The result is not looked at here: if cpack fails, the count of packages below is not 1
        // and the test stops there.
        run(QStringLiteral(CPACK_COMMAND),
            {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
             QStringLiteral(PARLAVOX_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
             work_.path()});
        const QStringList packages = QDir(work_.path()).entryList({QStringLiteral("*.deb")});
        // Exactly one package is expected, so that first() cannot pick one of several.
        QCOMPARE(packages.size(), 1);
        package_ = QDir(work_.path()).filePath(packages.first());
        // Extracts the files only. Nothing is installed on the host and none of the package's
        // maintainer scripts run.
        run(QStringLiteral(DPKG_DEB), {QStringLiteral("-x"), package_, root()});
        QVERIFY(QFileInfo(root()).isDir());
    }

    void theControlFieldsDescribeThePackage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("package") << QStringLiteral("Package") << QStringLiteral("^parlavox$");
        // Three numbers and nothing after them: "1.2.3" passes, "1.2.3-1" does not.
        QTest::newRow("version") << QStringLiteral("Version")
                                 << QStringLiteral("^\\d+\\.\\d+\\.\\d+$");
        QTest::newRow("section") << QStringLiteral("Section") << QStringLiteral("^net$");
        QTest::newRow("maintainer with an address")
            << QStringLiteral("Maintainer") << QStringLiteral("^\\S.* <\\S+@\\S+>$");
        // The dot does not match a line break, so this demands a summary on the first line and a
        // continuation line indented by one space.
        QTest::newRow("summary and long description")
            << QStringLiteral("Description") << QStringLiteral("^\\S.*\\n \\S");
        // The lookahead rejects a named entity such as "&amp;" anywhere in the field. [\s\S] is
        // used because a plain dot would stop at the first line break. The closing word must then
        // appear with a real apostrophe.
        QTest::newRow("description as written, without XML escapes")
            << QStringLiteral("Description")
            << QStringLiteral("^(?![\\s\\S]*&[a-z]+;)[\\s\\S]*other's");
        // The word boundaries let the name stand anywhere in the list, with or without a version
        // after it, but not as the start of a longer word such as "libqt6widgets60".
        QTest::newRow("widgets library")
            << QStringLiteral("Depends") << QStringLiteral("\\blibqt6widgets6\\b");
        QTest::newRow("network library")
            << QStringLiteral("Depends") << QStringLiteral("\\blibqt6network6\\b");
        QTest::newRow("D-Bus library, for the desktop notifications")
            << QStringLiteral("Depends") << QStringLiteral("\\blibqt6dbus6\\b");
        QTest::newRow("platform plugins, loaded without linking")
            << QStringLiteral("Depends") << QStringLiteral("\\bqt6-qpa-plugins\\b");
        QTest::newRow("SVG plugins, loaded without linking")
            << QStringLiteral("Depends") << QStringLiteral("\\blibqt6svg6\\b");
        QTest::newRow("OpenSSL's libcrypto, loaded without linking")
            << QStringLiteral("Depends") << QStringLiteral("\\blibssl3\\b");
        QTest::newRow("Arial's metric twin")
            << QStringLiteral("Depends") << QStringLiteral("\\bfonts-liberation\\b");
        QTest::newRow("Greek sans-serif")
            << QStringLiteral("Depends") << QStringLiteral("\\bfonts-dejavu-core\\b");
    }

    void theControlFieldsDescribeThePackage() {
        QFETCH(QString, name);
        QFETCH(QString, pattern);
        const QString value = field(name);
        // The message shows the field's actual value; a bare failure would not tell whether it was
        // empty or just different.
        QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(),
                 qPrintable(name + QStringLiteral(": ") + value));
    }

    void theDesktopEntryNamesFilesThePackageHolds() {
        const QMap<QString, QString> entry =
            desktopEntry(rootPath(QStringLiteral("/usr/share/applications/") + DesktopFile));
        QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        // GNOME's settings list only the programs that say they notify.
        QCOMPARE(entry.value(QStringLiteral("X-GNOME-UsesNotifications")), QStringLiteral("true"));
        // Follows the entry the way a desktop would, from Exec to a file in the unpacked root, and
        // then demands that this file is executable.
        const QString program = execFile(entry.value(QStringLiteral("Exec")));
        QVERIFY2(!program.isEmpty(), qPrintable(entry.value(QStringLiteral("Exec"))));
        QVERIFY(QFileInfo(program).isExecutable());
        const QStringList icons = iconFiles(entry.value(QStringLiteral("Icon")));
        QVERIFY2(!icons.isEmpty(), qPrintable(entry.value(QStringLiteral("Icon"))));
        // A matching name is not enough; an empty icon file fails as well.
        for (const QString& icon : icons)
            QVERIFY2(QFileInfo(icon).size() > 0, qPrintable(icon));
        // The program finds its help files where the package puts them.
        const QString help = ProgramFolder::helpFolderFor(QFileInfo(program).path());
        // The expected folder lies inside the unpacked root, so the program's own lookup must lead
        // there from the folder of the unpacked executable.
        QCOMPARE(help, rootPath(QStringLiteral("/usr/share/parlavox")));
        // A missing file has size 0 for QFileInfo, so this one check covers both absent and empty
        // help files.
        for (const char* file : {"ParlavoxUK.hlp", "ParlavoxGR.hlp"})
            QVERIFY(QFileInfo(QDir(help).filePath(QLatin1String(file))).size() > 0);
    }

    // The software centres' entry and the desktop entry it launches go by one id.
    void theMetainfoLaunchesTheDesktopEntry() {
        QFile metainfo(rootPath(QStringLiteral("/usr/share/metainfo/") + AppId +
                                QStringLiteral(".metainfo.xml")));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(metainfo.readAll());
        // These are plain text searches, so each element must stand in the file exactly in this
        // form, without spaces or line breaks inside it.
        QVERIFY(text.contains(QStringLiteral("<id>") + AppId + QStringLiteral("</id>")));
        QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">") + DesktopFile +
                              QStringLiteral("</launchable>")));
        QVERIFY(text.contains(QStringLiteral("<binary>parlavox</binary>")));
    }

    void theCopyrightFileStatesTheLicence() {
        QFile copyright(rootPath(QStringLiteral("/usr/share/doc/parlavox/copyright")));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(copyright.readAll());
        QVERIFY(text.startsWith(QStringLiteral(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
        // The line breaks on both sides make these whole lines, so "License: GPL-3+" is not
        // satisfied by a longer licence name.
        QVERIFY(text.contains(QStringLiteral("\nFiles: *\n")));
        QVERIFY(text.contains(QStringLiteral("\nLicense: GPL-3+\n")));
        QVERIFY(text.contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
        // The software centres' metadata goes under the licence its own file names.
        QFile metainfo(rootPath(QStringLiteral("/usr/share/metainfo/") + AppId +
                                QStringLiteral(".metainfo.xml")));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch metadataLicence =
            QRegularExpression(QStringLiteral("<metadata_license>([^<]+)</metadata_license>"))
                .match(QString::fromUtf8(metainfo.readAll()));
        // Must hold before the capture is used: without a match the licence would be empty and the
        // checks below would look for the wrong text.
        QVERIFY(metadataLicence.hasMatch());
        const QString licence = metadataLicence.captured(1);
        QVERIFY2(text.contains(QStringLiteral("\nFiles: resources/") + AppId +
                               QStringLiteral(".metainfo.xml\nCopyright: ")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\nLicense: ") + licence + u'\n'),
                 qPrintable(licence));
        QVERIFY(text.contains(QStringLiteral("/usr/share/common-licenses/") + licence));
    }

    // The newest changelog entry is the packaged version.
    void theChangelogStartsWithThisVersion() {
        const QString changelog =
            gunzipped(rootPath(QStringLiteral("/usr/share/doc/parlavox/changelog.gz")));
        // With Version 1.2.3 the text must begin with "parlavox (1.2.3) ". If the changelog cannot
        // be unpacked, it is empty and fails here too.
        QVERIFY2(changelog.startsWith(
                     QStringLiteral("parlavox (%1) ").arg(field(QStringLiteral("Version")))),
                 qPrintable(changelog.left(80)));
    }

    void theManualPageNamesTheCommand_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("name");
        // The expected text spans two lines: the heading and, directly below it, the command name
        // with the roff dash "\-".
        QTest::newRow("English") << QStringLiteral("/usr/share/man/man1/parlavox.1.gz")
                                 << QStringLiteral(".SH NAME\nparlavox \\- ");
        QTest::newRow("Greek") << QStringLiteral("/usr/share/man/el/man1/parlavox.1.gz")
                               << QStringLiteral(".SH ΟΝΟΜΑ\nparlavox \\- ");
    }

    void theManualPageNamesTheCommand() {
        QFETCH(QString, page);
        QFETCH(QString, name);
        const QString text = gunzipped(rootPath(page));
        // The page must open with its title line, which puts it in section 1; a comment or blank
        // line before it would fail.
        QVERIFY2(text.startsWith(QStringLiteral(".TH PARLAVOX 1 ")), qPrintable(text.left(80)));
        QVERIFY(text.contains(name));
        QVERIFY(!text.contains(u'@')); // every placeholder filled in
    }

    // Lintian's errors and warnings, all but the placeholder maintainer address.
    void lintianAcceptsThePackage() {
        const QString lintian = checker("lintian");
        if (lintian.isEmpty())
            QSKIP("lintian is not installed: the package is not checked with it");
        // With "--fail-on none" findings do not affect the exit code, so a non-zero code means
        // that lintian itself had trouble. Lifting the display limit makes it print each finding,
        // so none escapes the filter below.
        const Verdict verdict =
            check(lintian, {QStringLiteral("--fail-on"), QStringLiteral("none"),
                            QStringLiteral("--no-tag-display-limit"), package_});
        QVERIFY2(verdict.exitCode == 0, qPrintable(verdict.output));
        const QStringList placeholderAddress{QStringLiteral("bogus-mail-host"),
                                             QStringLiteral("bogus-mail-host-in-debian-changelog")};
        QStringList complaints;
        for (const QString& line : verdict.output.split(u'\n')) {
            // A finding reads like "W: parlavox: some-tag details", so word 2 is the tag. value(2)
            // gives an empty string for a shorter line, which then counts as a complaint.
            const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
            const bool errorOrWarning =
                line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: "));
            if (errorOrWarning && !placeholderAddress.contains(words.value(2)))
                complaints.append(line);
        }
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(u'\n')));
    }

    void theDesktopFilesPassTheirValidators_data() {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("complaint"); // a line of the verdict that fails the file
        // Validation stays offline with "--no-net", so the outcome does not depend on a
        // connection.
        QTest::newRow("AppStream metainfo")
            << QStringLiteral("appstreamcli")
            << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
            << QStringLiteral("/usr/share/metainfo/") + AppId + QStringLiteral(".metainfo.xml")
            << QStringLiteral("^[EWI]: "); // errors, warnings and infos; pedantic notes pass
        QTest::newRow("desktop entry")
            << QStringLiteral("desktop-file-validate") << QStringList{}
            << QStringLiteral("/usr/share/applications/") + DesktopFile
            << QStringLiteral("."); // it prints nothing for a clean file, not even a hint
    }

    void theDesktopFilesPassTheirValidators() {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        QFETCH(QString, complaint);
        // An absent validator skips just its own row; the other row still runs.
        const QString program = checker(qPrintable(validator));
        if (program.isEmpty())
            QSKIP(qPrintable(validator + QStringLiteral(" is not installed: ") + file +
                             QStringLiteral(" is not checked with it")));
        // Checked separately, so that a file absent from the package is not mistaken for a
        // validator's complaint.
        QVERIFY(QFileInfo(rootPath(file)).isFile());
        // The file's path is appended to this row's fetched copy of the arguments, so it comes
        // last on the command line.
        const Verdict verdict = check(program, arguments << rootPath(file));
        QVERIFY2(verdict.exitCode == 0, qPrintable(verdict.output));
        // With this option "^" matches at the start of each line. Without it, a complaint further
        // down in the output would go unnoticed.
        const QRegularExpression complaints(complaint, QRegularExpression::MultilineOption);
        QVERIFY2(!complaints.match(verdict.output).hasMatch(), qPrintable(verdict.output));
    }
};

// The checks use files and other processes but no window, so they also run where there is no
// display.
QTEST_GUILESS_MAIN(DebianPackageTest)
#include "debian_package_test.moc"
