// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_bytes.h"

#include "platform/failure.h"
#include "platform/help_file.h"
#include "platform/profile.h"
#include "platform/rich_text_box.h"
#include "watched_fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

enum class Thing { Fifo, Folder, Device };

// What the program opens by name, as each kind of file is opened.
enum class Use {
    LoadRichText, // a dialogue or a macro
    LoadPlainText,
    SaveRichText,
    SavePlainText,
    ReadSetting,
    WriteSetting,
    ReadHelp,
    AppendLine,
};

// Something that is no regular file, standing under a file's name for as long as it lives.
class NonRegular {
public:
    NonRegular(Thing thing, const QString& path)
        : path_(path) {
        const QByteArray name = QFile::encodeName(path);
        switch (thing) {
        case Thing::Fifo:
            fifo_ = std::make_unique<WatchedFifo>(path);
            made_ = fifo_->made();
            break;
        case Thing::Folder:
            made_ = QDir().mkdir(path);
            break;
        case Thing::Device:
            // A node of the null device; making one needs the right to (CAP_MKNOD).
            made_ = ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            break;
        }
        type_ = typeNow();
    }

    bool made() const { return made_; }
    // Still there as it was made, neither replaced by a file nor opened for reading.
    bool untouched() const {
        return typeNow() == type_ && type_ != 0 && (!fifo_ || fifo_->timesOpened() == 0);
    }

private:
    mode_t typeNow() const {
        struct stat status {};
        if (::lstat(QFile::encodeName(path_).constData(), &status) != 0)
            return 0;
        return status.st_mode & S_IFMT;
    }

    QString path_;
    std::unique_ptr<WatchedFifo> fifo_;
    bool made_ = false;
    mode_t type_ = 0;
};

// The failure number of the use; nullopt when it went through as if on a regular file.
std::optional<int> failureOf(Use use, const QString& path) {
    RichTextBox box;
    box.setText(QStringLiteral("some text"));
    try {
        switch (use) {
        case Use::LoadRichText:
            box.LoadFile(path, RichTextBox::FileType::RichText);
            return std::nullopt;
        case Use::LoadPlainText:
            box.LoadFile(path, RichTextBox::FileType::PlainText);
            return std::nullopt;
        case Use::SaveRichText:
            box.SaveFile(path, RichTextBox::FileType::RichText);
            return std::nullopt;
        case Use::SavePlainText:
            box.SaveFile(path, RichTextBox::FileType::PlainText);
            return std::nullopt;
        case Use::ReadSetting:
            // A name that is no settings file reads like a missing file.
            if (GetPrivateProfileString("General", "Language", "NULL", 4, path) == "NULL")
                return ErrorNumber::PathFileAccess;
            return std::nullopt;
        case Use::WriteSetting:
            if (WritePrivateProfileString("General", "Language", "1", path) == ProfileWrite::Failed)
                return ErrorNumber::PathFileAccess;
            return std::nullopt;
        case Use::ReadHelp:
            if (!HelpFile::load(path))
                return ErrorNumber::PathFileAccess;
            return std::nullopt;
        case Use::AppendLine: {
            QFile file(path);
            FileBytes::openRegular(file, QIODevice::WriteOnly | QIODevice::Append);
            return std::nullopt;
        }
        }
    } catch (const Failure& failure) {
        return failure.number();
    }
    return std::nullopt;
}

} // namespace

class FileBytesTest : public QObject {
    Q_OBJECT

private slots:
    // A FIFO, a folder or a device under the name of a dialogue, a macro, the settings file, a
    // help file or a log is a clear failure: never waited on, never replaced, never read as empty.
    void onlyRegularFilesAreOpened_data() {
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<Use>("use");
        const std::initializer_list<std::pair<Thing, const char*>> things{
            {Thing::Fifo, "FIFO"}, {Thing::Folder, "folder"}, {Thing::Device, "device"}};
        const std::initializer_list<std::pair<Use, const char*>> uses{
            {Use::LoadRichText, "loading rich text"}, {Use::LoadPlainText, "loading plain text"},
            {Use::SaveRichText, "saving rich text"},  {Use::SavePlainText, "saving plain text"},
            {Use::ReadSetting, "reading a setting"},  {Use::WriteSetting, "writing a setting"},
            {Use::ReadHelp, "reading help"},          {Use::AppendLine, "appending a line"}};
        for (const auto& [thing, thingName] : things) {
            for (const auto& [use, useName] : uses)
                QTest::addRow("%s, %s", thingName, useName) << thing << use;
        }
    }

    void onlyRegularFilesAreOpened() {
        QFETCH(Thing, thing);
        QFETCH(Use, use);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Parlavox.ini"));
        const NonRegular standing(thing, path);
        if (!standing.made())
            QSKIP("No device node can be made here (it needs CAP_MKNOD): the row is skipped.");
        QCOMPARE(failureOf(use, path), std::optional<int>(ErrorNumber::PathFileAccess));
        QVERIFY(standing.untouched());
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Parlavox.ini")});
    }

    // A link to a regular file is opened as the file.
    void aLinkToARegularFileIsOpened() {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("talk.txt"));
        const QString link = folder.filePath(QStringLiteral("link.txt"));
        FileBytes::writeAtomically(target, "old");
        QVERIFY(QFile::link(target, link));
        QCOMPARE(FileBytes::read(link), QByteArray("old"));
        QFile file(link);
        FileBytes::openRegular(file, QIODevice::WriteOnly | QIODevice::Append);
        QCOMPARE(file.write("er"), qint64(2));
        file.close();
        QCOMPARE(FileBytes::read(target), QByteArray("older"));
    }
};

QTEST_MAIN(FileBytesTest)
#include "file_bytes_test.moc"
