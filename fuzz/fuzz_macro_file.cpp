// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any macro name typed as "/name" and any bytes as that macro's file, through the name check, the
// macro's path and its loading into a rich text box. Beside the file the input writes, the macros
// folder holds a macro, a link to it, a link leading out of the folder, a broken link, a folder, a
// FIFO and a hidden file, all named like macros.
//
// The first byte is the name's length in bytes (UTF-8); the rest of the input is the file.
// Nothing may crash or hang; a line names a macro exactly when the name holds none of the
// forbidden characters and no control character and its file is a normal file inside the folder;
// such a macro is in the macro list and loads (or is refused as no rich text); whatever else
// stands under a macro's name is never written through.
#include "core/macro_substitution.h"
#include "core/parlavox.h"
#include "default_answers.h"
#include "macros/macro_files.h"
#include "offscreen_application.h"
#include "platform/failure.h"
#include "platform/rich_text_box.h"
#include "scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr qsizetype LongestFileName = 255;

struct Fixture {
    DefaultAnswers answers;
    std::unique_ptr<Parlavox> copy;
    RichTextBox commands;
};

std::unique_ptr<QTemporaryDir> folder;
Fixture* fixture = nullptr;

void check(bool holds, const char* what, const QString& name) {
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, name.toUtf8().toPercentEncoding(" ").constData());
    std::abort();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

QString macros() {
    return folder->filePath(QStringLiteral("macros"));
}

// What stands in the folder beside the input's own file; the names are in the seeds.
void makeNeighbours() {
    const QDir dir(macros());
    if (!QDir(folder->path()).mkpath(QStringLiteral("macros/dir.rtf")))
        std::abort();
    const QByteArray rtf("{\\rtf1 macro}");
    writeFile(dir.filePath(QStringLiteral("inside.rtf")), rtf);
    writeFile(dir.filePath(QStringLiteral(".hidden.rtf")), rtf);
    writeFile(folder->filePath(QStringLiteral("outside.rtf")), rtf);
    if (!QFile::link(QStringLiteral("inside.rtf"), dir.filePath(QStringLiteral("inner.rtf"))) ||
        !QFile::link(QStringLiteral("../outside.rtf"), dir.filePath(QStringLiteral("link.rtf"))) ||
        !QFile::link(QStringLiteral("missing.rtf"), dir.filePath(QStringLiteral("broken.rtf"))) ||
        mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.rtf"))).constData(), 0600) != 0)
        std::abort();
}

bool isNeighbour(const QString& name) {
    static const QStringList names = {QStringLiteral("dir"),     QStringLiteral("inside"),
                                      QStringLiteral(".hidden"), QStringLiteral("inner"),
                                      QStringLiteral("link"),    QStringLiteral("broken"),
                                      QStringLiteral("fifo"),    QStringLiteral("missing")};
    return names.contains(name);
}

// A name the file system takes as one file name in the folder, with ".rtf" added.
bool canBeWritten(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..") &&
           (name + QStringLiteral(".rtf")).toUtf8().size() <= LongestFileName;
}

bool hasUsableCharacters(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|. ");
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.unicode() < 0x20)
            return false;
    }
    return !name.isEmpty();
}

// A normal file whose content lies in the macros folder itself.
bool isNormalFileInFolder(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && QFileInfo(file.canonicalFilePath()).absolutePath() ==
                                QFileInfo(macros()).canonicalFilePath();
}

bool isRefusedAsTarget(const QString& path) {
    try {
        RefuseNonMacroTarget(*fixture->copy, path);
    } catch (const Failure&) {
        return true;
    }
    return false;
}

void checkName(const QString& name, bool written) {
    Parlavox& p = *fixture->copy;
    const QString path = MacroPath(p, name);
    const bool usable =
        hasUsableCharacters(name) && (written || isNeighbour(name)) && isNormalFileInFolder(path);
    const std::optional<QString> found = MacroFileForLine(p, QLatin1Char('/') + name);
    check(found.has_value() == usable,
          usable ? "a macro is not found by its line" : "a line names what is no macro", name);

    const QFileInfo target(path);
    const bool standsThere = canBeWritten(name) && (target.exists() || target.isSymLink());
    if (canBeWritten(name) && hasUsableCharacters(name))
        check(isRefusedAsTarget(path) == (standsThere && !isNormalFileInFolder(path)),
              "a macro's file is written through what is no macro file", name);
    if (!found)
        return;
    check(*found == path, "the line's macro file is not the macro's path", name);
    check(MacroNames(p).contains(name), "a macro a line names is not in the macro list", name);
    try {
        fixture->commands.LoadFile(*found, RichTextBox::FileType::RichText);
    } catch (const Failure& failure) {
        check(failure.number() == ErrorNumber::InvalidRtf,
              "a macro fails to load otherwise than "
              "as no rich text",
              name);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    folder = makeScratchFolder();
    makeNeighbours();
    fixture = new Fixture;
    Services services;
    services.prompter = &fixture->answers;
    services.dialogs = &fixture->answers;
    services.help = &fixture->answers;
    services.registry = &fixture->answers;
    services.starter = &fixture->answers;
    services.programFolder = folder->path();
    services.settingsFolder = folder->path();
    fixture->copy = std::make_unique<Parlavox>(services);
    fixture->copy->MacrosFolder = macros();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t length = std::min<std::size_t>(data[0], size - 1);
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const QString name = QString::fromUtf8(bytes, qsizetype(length));
    const bool written = canBeWritten(name) && !isNeighbour(name);
    // Joined by hand: QDir takes a name starting with ":" for a resource path of its own.
    const QString path = macros() + QLatin1Char('/') + name + QStringLiteral(".rtf");
    if (written)
        writeFile(path, QByteArray(bytes + length, qsizetype(size - 1 - length)));
    checkName(name, written);
    if (written)
        QFile::remove(path);
    return 0;
}
