// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/settings.h"

#include "file_content.h"
#include "file_size_limit.h"
#include "platform/failure.h"
#include "shell/frm_main.h"
#include "test_copy.h"
#include "watched_fifo.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Why a settings file cannot be written.
enum class Obstacle { FullDisk, LargeFile, ReadOnlyFolder, Fifo, Folder, Device };

const QString cannotSaveTitle = QStringLiteral("Saving settings");

QString cannotSaveText(const QString& path) {
    return QStringLiteral("Your settings cannot be saved in the file '%1'.\r\n\r\nThe file may be "
                          "too large or not an ordinary file, the disk may be full, or the folder "
                          "may not allow changes. Until this is corrected, the changes you make to "
                          "your settings will last only until you exit the application.")
        .arg(path);
}

// The kind of node under a name, or 0 when nothing can be found there. lstat() opens nothing, so a
// FIFO neither blocks the test nor counts as opened, and a symbolic link is reported as a link.
mode_t typeOf(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// While it stands, the settings file of a started copy cannot be written; what stands under its
// name (the file's bytes, or a node that is no file) is noted, to be found unchanged.
class SettingsObstacle {
public:
    // The order matters: the original bytes are read while the file is still ordinary, then the
    // obstacle is put up, and last the type and bytes now under the name are noted for
    // untouched(). A caller has to ask standing() before relying on the obstacle.
    SettingsObstacle(Obstacle obstacle, const TestCopy& copy)
        : obstacle_(obstacle)
        , path_(copy.settingsPath())
        , folder_(copy.folder())
        , original_(contentOf(path_)) {
        const QByteArray name = QFile::encodeName(path_);
        switch (obstacle) {
        case Obstacle::FullDisk:
            // A full disk is imitated by a limit of 16 bytes on file size, which stays in force
            // until lift() resets the object that holds it.
            limit_.emplace(rlim_t(16));
            standing_ = limit_->active();
            break;
        case Obstacle::LargeFile: {
            QByteArray large = original_;
            // Whole comment lines are added until the size passes 1048576 bytes, so the settings
            // in the file keep their meaning and its size is the one thing that changes.
            while (large.size() <= 1024 * 1024)
                large += "; a comment line that makes the file larger than a settings file\n";
            writeFile(path_, large);
            standing_ = true;
            break;
        }
        case Obstacle::ReadOnlyFolder:
            // Permissions stop everyone but root.
            standing_ =
                ::geteuid() != 0 && ::chmod(QFile::encodeName(folder_).constData(), 0555) == 0;
            break;
        case Obstacle::Fifo:
            // The name has to be free before a FIFO, a folder or a device can be made under it.
            QFile::remove(path_);
            fifo_ = std::make_unique<WatchedFifo>(path_);
            standing_ = fifo_->made();
            break;
        case Obstacle::Folder:
            QFile::remove(path_);
            standing_ = QDir().mkdir(path_);
            break;
        case Obstacle::Device:
            QFile::remove(path_);
            // Making a device node takes a privilege that an ordinary user lacks; the call then
            // fails and standing_ stays false, which the tests answer by skipping the row.
            standing_ = ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            break;
        }
        type_ = typeOf(path_);
        // Content is read back for a regular file alone: opening the FIFO here would count as an
        // opening, and a folder or device has no bytes to compare.
        bytes_ = type_ == S_IFREG ? contentOf(path_) : QByteArray();
    }

    // Tests declare the obstacle after the copy, so it is destroyed first and the folder is
    // writable again by the time the copy goes.
    ~SettingsObstacle() { lift(); }

    bool standing() const { return standing_; }
    // Whatever stood under the name stands there still, as it was; a FIFO was never opened.
    bool untouched() const {
        // The type is compared before any content, so a node that was replaced by a regular file
        // is noticed even if nothing else gives it away.
        if (typeOf(path_) != type_ || (fifo_ && fifo_->timesOpened() != 0))
            return false;
        return type_ != S_IFREG || contentOf(path_) == bytes_;
    }

    // The settings file can be written again, holding what it held before.
    void lift() {
        // This makes a second call do nothing, so the destructor may follow an explicit lift().
        if (!standing_)
            return;
        standing_ = false;
        // The size limit has to go before the original is written back, or it would apply to that
        // write as well.
        limit_.reset();
        fifo_.reset();
        ::chmod(QFile::encodeName(folder_).constData(), 0755);
        // Under the size limit and in the read-only folder the file itself was never replaced, so
        // there is nothing to put back.
        if (obstacle_ != Obstacle::FullDisk && obstacle_ != Obstacle::ReadOnlyFolder) {
            // One of these two calls removes what stands there: rmdir() takes a folder and
            // remove() takes a file or node, and each simply fails on the other kind.
            QDir().rmdir(path_);
            QFile::remove(path_);
            writeFile(path_, original_);
        }
    }

private:
    Obstacle obstacle_;
    QString path_;
    QString folder_;
    QByteArray original_;
    // Empty except for the full disk; the limit lasts as long as the value is held.
    std::optional<FileSizeLimit> limit_;
    // Null except for the FIFO, which is why untouched() tests it before asking how often it was
    // opened.
    std::unique_ptr<WatchedFifo> fifo_;
    bool standing_ = false;
    mode_t type_ = 0;
    QByteArray bytes_;
};

// Declares the single column and one row for each kind of obstacle; a test that uses it fetches
// "obstacle" and nothing else.
void addObstacleRows() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("full disk") << Obstacle::FullDisk;
    QTest::newRow("file larger than a settings file") << Obstacle::LargeFile;
    QTest::newRow("folder that allows no changes") << Obstacle::ReadOnlyFolder;
    QTest::newRow("FIFO under the name") << Obstacle::Fifo;
    QTest::newRow("folder under the name") << Obstacle::Folder;
    QTest::newRow("device under the name") << Obstacle::Device;
}

// Why an obstacle may not stand here, for the test to skip it; nothing when it always can.
const char* whyItMayNotStand(Obstacle obstacle) {
    // Callers pass the result to QVERIFY2 first and QSKIP second: a null result fails the test,
    // since that obstacle should have stood, while a text lets the row be skipped with its reason.
    if (obstacle == Obstacle::ReadOnlyFolder)
        return "Running as root, whom permissions do not stop: the read-only folder is skipped.";
    if (obstacle == Obstacle::Device)
        return "No device node can be made here (it needs CAP_MKNOD): the row is skipped.";
    return nullptr;
}

// The failure's number, or 0 when the conversion succeeds.
template <class Conversion> int failureOf(Conversion&& convert) {
    // Failure is the one type caught, so any other exception leaves the helper and fails the test
    // instead of passing for a number.
    try {
        convert();
    } catch (const Failure& failure) {
        return failure.number();
    }
    return 0;
}

} // namespace

// Covers the conversions between text and values, reading and writing of single keys, and what the
// user is told when the file cannot be written. Conversion tests use Settings directly; the others
// work on a copy of the program with scripted prompts.
class SettingsTest : public QObject {
    Q_OBJECT

private slots:
    void booleans_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("failure");
        QTest::newRow("True") << QStringLiteral("True") << true << 0;
        QTest::newRow("false in lower case") << QStringLiteral("false") << false << 0;
        QTest::newRow("TRUE in capitals") << QStringLiteral("TRUE") << true << 0;
        QTest::newRow("zero") << QStringLiteral("0") << false << 0;
        QTest::newRow("one") << QStringLiteral("1") << true << 0;
        QTest::newRow("minus one") << QStringLiteral("-1") << true << 0;
        // Anything but zero is true, and the fraction is not rounded first: 0.5 rounded half to
        // even would be 0, hence false.
        QTest::newRow("a fraction") << QStringLiteral("0.5") << true << 0;
        QTest::newRow("a word") << QStringLiteral("maybe") << false
                                << int(ErrorNumber::TypeMismatch);
        QTest::newRow("empty") << QString() << false << int(ErrorNumber::TypeMismatch);
        QTest::newRow("Yes is no Boolean")
            << QStringLiteral("Yes") << false << int(ErrorNumber::TypeMismatch);
    }

    void booleans() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QFETCH(int, failure);
        // Starting from the opposite of the expected value means that a conversion which returned
        // without setting it could not pass.
        bool value = !expected;
        QCOMPARE(failureOf([&] { value = Settings::toBoolean(text); }), failure);
        if (!failure)
            QCOMPARE(value, expected);
    }

    void booleansAreWrittenAsWords() {
        QCOMPARE(Settings::fromBoolean(true), QStringLiteral("True"));
        QCOMPARE(Settings::fromBoolean(false), QStringLiteral("False"));
    }

    void colours_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("expected");
        QTest::addColumn<int>("failure");
        QTest::newRow("red") << QStringLiteral("255") << 0x0000FFu << 0;
        // The text is the signed reading of the 32 bits: 4294967296 - 2147483643 = 2147483653,
        // which is 0x80000005.
        QTest::newRow("system window background")
            << QStringLiteral("-2147483643") << 0x80000005u << 0;
        QTest::newRow("largest") << QStringLiteral("2147483647") << 0x7FFFFFFFu << 0;
        QTest::newRow("smallest") << QStringLiteral("-2147483648") << 0x80000000u << 0;
        // 2.5 lies midway between 2 and 3 and goes to the even one; rounding halves up would give
        // 3.
        QTest::newRow("a fraction rounds half to even") << QStringLiteral("2.5") << 2u << 0;
        // This would be 0xFFFFFFFF as an unsigned number, but the text is held to the signed
        // range, so it overflows; the same colour has to be written as -1.
        QTest::newRow("unsigned form overflows")
            << QStringLiteral("4294967295") << 0u << int(ErrorNumber::Overflow);
        QTest::newRow("below the range")
            << QStringLiteral("-2147483649") << 0u << int(ErrorNumber::Overflow);
        QTest::newRow("a name") << QStringLiteral("blue") << 0u << int(ErrorNumber::TypeMismatch);
        QTest::newRow("hexadecimal")
            << QStringLiteral("0xFF") << 0u << int(ErrorNumber::TypeMismatch);
    }

    void colours() {
        QFETCH(QString, text);
        QFETCH(uint, expected);
        QFETCH(int, failure);
        OleColor value = 0;
        QCOMPARE(failureOf([&] { value = Settings::toColor(text); }), failure);
        if (!failure)
            QCOMPARE(value, OleColor(expected));
    }

    void coloursAreWrittenSigned() {
        QCOMPARE(Settings::fromColor(0x80000005u), QStringLiteral("-2147483643"));
        QCOMPARE(Settings::fromColor(0x00C0FFFFu), QStringLiteral("12648447"));
        // The top bit is set here, so the text in between is negative; the colour has to survive
        // the trip through the sign.
        QCOMPARE(Settings::toColor(Settings::fromColor(0x8000000Fu)), 0x8000000Fu);
    }

    void sizesReadBackAsWritten_data() {
        QTest::addColumn<double>("points");
        // 7.8 has no exact binary form, so the text must carry enough digits to give the same size
        // back.
        QTest::newRow("design size") << 7.8;
        QTest::newRow("whole") << 12.0;
        QTest::newRow("fine") << 10.25;
    }

    void sizesReadBackAsWritten() {
        QFETCH(double, points);
        QCOMPARE(Settings::toSize(Settings::fromSize(points)), points);
    }

    void anUnreadableSizeFails() {
        QCOMPARE(failureOf([] { Settings::toSize(QStringLiteral("big")); }),
                 int(ErrorNumber::TypeMismatch));
        // Common number parsers accept "nan" as a floating-point value; here it has to fail just
        // as a word does.
        QCOMPARE(failureOf([] { Settings::toSize(QStringLiteral("nan")); }),
                 int(ErrorNumber::TypeMismatch));
    }

    // Goes through one key's life in order: nothing stored, so the default is returned; a value
    // longer than the key's capacity written; then that value read back.
    void keysAreReadToTheirCapacityAndWrittenAtOnce() {
        TestCopy copy;
        Parlavox& p = copy.p();
        p.SettingsFilePath = copy.settingsPath();
        const Settings::Key key = Settings::Nickname;
        Settings::Key withDefault = key;
        withDefault.missing = u"none";
        QCOMPARE(Settings::read(p, withDefault), QStringLiteral("none"));
        Settings::write(p, key, QString(40, QLatin1Char('n')));
        // The file is looked at straight after the write and holds all 40 characters; the cut to
        // 32 happens on reading, as the next check shows.
        QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("Nickname")),
                 QString(40, QLatin1Char('n')));
        QCOMPARE(Settings::read(p, key), QString(32, QLatin1Char('n')));
    }

    // A setting that cannot be saved leaves the file as it was and is told once, however many
    // settings change after it, until a write succeeds again; the program goes on meanwhile.
    void aSettingThatCannotBeSavedIsToldOnce_data() { addObstacleRows(); }

    void aSettingThatCannotBeSavedIsToldOnce() {
        QFETCH(Obstacle, obstacle);
        TestCopy copy{TestCopy::quietSettings()};
        copy.start();
        Parlavox& p = copy.p();
        FrmMain& f = copy.f();
        // Start-up must have shown nothing, or the counts of messages below would not measure the
        // failed writes.
        QVERIFY(copy.prompter.records().empty());
        const bool dateStamp = p.UseDateStamp;
        {
            // The inner block sets how long the obstacle lasts: its destructor lifts it at the
            // closing brace, so the checks after the block run with a writable file.
            SettingsObstacle standing(obstacle, copy);
            if (!standing.standing()) {
                QVERIFY2(whyItMayNotStand(obstacle), "the obstacle could not be set up");
                QSKIP(whyItMayNotStand(obstacle));
            }
            // One answer is queued for five changes, so the test expects a single message to use
            // it up.
            copy.prompter.answer(Prompt::Answer::Ok);
            // The date stamp and the always-on-top setting are each switched twice and end as they
            // began, while the time stamp is switched once and ends off.
            f.mnuToolsDate->trigger();
            f.mnuToolsTime->trigger();
            f.mnuToolsDate->trigger();
            f.mnuToolsAlwaysOnTop->trigger();
            f.mnuToolsAlwaysOnTop->trigger();
            // This has to be asked inside the block, since lifting the obstacle changes what
            // stands under the name.
            QVERIFY(standing.untouched());
        }
        QVERIFY(copy.prompter.allAnswered());
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        const ScriptedPrompter::Record& told = copy.prompter.last();
        QCOMPARE(told.title, cannotSaveTitle);
        QCOMPARE(told.text, cannotSaveText(copy.settingsPath()));
        QCOMPARE(told.buttons, Prompt::Buttons::Ok);
        QCOMPARE(told.icon, Prompt::Icon::Critical);
        QCOMPARE(told.guard, Prompt::Guard::TypeAhead);
        QVERIFY(!p.isEnded());
        // The changes took effect in memory although none reached the file: the date stamp is back
        // at its first value and the time stamp is off.
        QCOMPARE(p.UseDateStamp, dateStamp);
        QVERIFY(!p.UseTimeStamp);

        // Once it can be written again, the next change is kept without a word...
        f.mnuToolsDate->trigger();
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        // The file now holds the opposite of the first value, because this third switch of the
        // date stamp is the one that could be saved.
        QCOMPARE(copy.setting(QStringLiteral("General"), QStringLiteral("DateStamp")),
                 Settings::fromBoolean(!dateStamp));

        // ...and a failure after that is told again, once.
        SettingsObstacle again(obstacle, copy);
        copy.prompter.answer(Prompt::Answer::Ok);
        f.mnuToolsDate->trigger();
        f.mnuToolsTime->trigger();
        QVERIFY(again.untouched());
        QVERIFY(copy.prompter.allAnswered());
        // Two more changes add one message to the earlier one: the successful write in between
        // made the program ready to tell again, and the second failure stays silent.
        QCOMPARE(copy.prompter.records().size(), std::size_t(2));
        QCOMPARE(copy.prompter.last().title, cannotSaveTitle);
    }

    // A name that stands for no file is never waited on at start-up: the copy starts with the
    // defaults and says at once that its settings cannot be saved.
    void aSettingsNameThatIsNoFileIsToldAtStartUp_data() {
        // The rows are listed here instead of taken from addObstacleRows() because the other
        // obstacles leave a regular file under the name.
        QTest::addColumn<Obstacle>("obstacle");
        QTest::newRow("FIFO") << Obstacle::Fifo;
        QTest::newRow("folder") << Obstacle::Folder;
        QTest::newRow("device") << Obstacle::Device;
    }

    void aSettingsNameThatIsNoFileIsToldAtStartUp() {
        QFETCH(Obstacle, obstacle);
        TestCopy copy;
        // The obstacle has to stand before load(), which is where the settings are first looked
        // for.
        SettingsObstacle standing(obstacle, copy);
        if (!standing.standing()) {
            QVERIFY2(whyItMayNotStand(obstacle), "the obstacle could not be set up");
            QSKIP(whyItMayNotStand(obstacle));
        }
        copy.prompter.answer(Prompt::Answer::Ok);
        copy.load();
        QVERIFY(copy.prompter.allAnswered());
        QCOMPARE(copy.prompter.records().size(), std::size_t(1));
        QCOMPARE(copy.prompter.last().text, cannotSaveText(copy.settingsPath()));
        QVERIFY(!copy.p().isEnded());
        // With no settings to read, the language falls back to English and the date stamp to on.
        QVERIFY(!copy.p().IsGreek);
        QVERIFY(copy.p().UseDateStamp);
        QVERIFY(standing.untouched());
    }

    // With no folder where the settings file can be made (neither the program's folder nor the
    // configuration folder), start-up tells where it tried, once, and goes on.
    void noFolderForTheSettingsIsToldAtStartUp_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("both folders read-only") << true;
        QTest::newRow("neither folder can be made") << false;
    }

    void noFolderForTheSettingsIsToldAtStartUp() {
        QFETCH(bool, readOnly);
        // Root is stopped by the row with plain files in place of folders, so that row runs for
        // any user and just the read-only one is skipped.
        if (readOnly && ::geteuid() == 0)
            QSKIP("Running as root, whom permissions do not stop: the read-only folders are "
                  "skipped.");
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("program"));
        const QString config = folder.filePath(QStringLiteral("config"));
        if (readOnly) {
            QVERIFY(QDir().mkdir(program) && QDir().mkdir(config));
            QVERIFY(::chmod(QFile::encodeName(program).constData(), 0555) == 0);
            QVERIFY(::chmod(QFile::encodeName(config).constData(), 0555) == 0);
        } else {
            // A file where each folder should be: no one can make anything inside it.
            writeFile(program, "not a folder");
            writeFile(config, "not a folder");
        }
        // A null value means the variable was not set, which differs from set but empty; the
        // restoring step below needs to tell them apart.
        const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
        // The variable is set around the construction and restored before load() runs, so the
        // expected path under config depends on the constructor having taken it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        ScriptedPrompter prompter;
        ScriptedDialogs dialogs;
        RecordingHelpViewer help;
        MemoryRegistry registry;
        RecordingStarter starter;
        // Services holds pointers to the objects above, which are declared before the copy and
        // therefore outlive it.
        Services services{&prompter, &dialogs, &help, &registry, &starter, program, QString()};
        auto copy = std::make_unique<Parlavox>(services);
        if (previousConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", previousConfig);
        prompter.answer(Prompt::Answer::Ok);
        copy->load();
        copy->frmMain().mnuToolsDate->trigger();
        copy->frmMain().mnuToolsTime->trigger();
        // Permissions are given back before the checks, because a failed check returns at once and
        // the temporary folder could then not be emptied.
        for (const QString& made : {program, config})
            ::chmod(QFile::encodeName(made).constData(), 0755);

        // The configuration folder is the place named in the message, even though the program's
        // folder was no use either.
        const QString tried = config + QStringLiteral("/parlavox/Parlavox.ini");
        QCOMPARE(copy->SettingsFilePath, tried);
        QVERIFY(prompter.allAnswered());
        QCOMPARE(prompter.records().size(), std::size_t(1));
        QCOMPARE(prompter.last().title, cannotSaveTitle);
        QCOMPARE(prompter.last().text, cannotSaveText(tried));
        QVERIFY(!copy->isEnded());
        QVERIFY(!copy->UseDateStamp);
    }

    void aSettingThatCannotBeSavedIsToldInGreek() {
        // The stored language is changed from 0 to 1 before the copy starts, so the message is
        // chosen by the setting that was read.
        TestCopy copy{TestCopy::quietSettings().replace(QStringLiteral("Language=0"),
                                                        QStringLiteral("Language=1"))};
        copy.start();
        // The full disk is used because it needs neither a special privilege nor an ordinary user,
        // so this test has no skipping branch.
        SettingsObstacle standing(Obstacle::FullDisk, copy);
        QVERIFY(standing.standing());
        copy.prompter.answer(Prompt::Answer::Ok);
        copy.f().mnuToolsDate->trigger();
        QCOMPARE(copy.prompter.last().title, QStringLiteral("Αποθήκευση ρυθμίσεων"));
        QCOMPARE(
            copy.prompter.last().text,
            QStringLiteral("Οι ρυθμίσεις σας δεν είναι δυνατόν να αποθηκευθούν στο αρχείο "
                           "«%1».\r\n\r\nΤο αρχείο ίσως είναι πολύ μεγάλο ή δεν είναι κανονικό "
                           "αρχείο, ο δίσκος ίσως είναι γεμάτος, ή ο φάκελλος ίσως δεν "
                           "επιτρέπει αλλαγές. Μέχρι να διορθωθεί αυτό, οι αλλαγές που "
                           "κάνετε στις ρυθμίσεις σας θα ισχύουν μόνο μέχρι να τερματίσετε "
                           "την εφαρμογή.")
                .arg(copy.settingsPath()));
    }

    void nullMeansMissing_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("NULL") << QStringLiteral("NULL") << false;
        // The first four letters decide: NULLABLE begins with NULL and counts as missing, while
        // null in lower case is kept as a value.
        QTest::newRow("beginning with NULL") << QStringLiteral("NULLABLE") << false;
        QTest::newRow("null in lower case") << QStringLiteral("null") << true;
        QTest::newRow("a value") << QStringLiteral("True") << true;
    }

    void nullMeansMissing() {
        QFETCH(QString, stored);
        QFETCH(bool, present);
        TestCopy copy;
        Parlavox& p = copy.p();
        p.SettingsFilePath = copy.settingsPath();
        // A null text stands for a key that was never written, so that row reads from a copy in
        // which nothing was stored.
        if (!stored.isNull())
            Settings::write(p, Settings::DateStamp, stored);
        const std::optional<QString> read = Settings::readPresent(p, Settings::DateStamp);
        QCOMPARE(read.has_value(), present);
        if (present)
            QCOMPARE(*read, stored);
    }
};

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
