// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes a peer may give as its nickname in a greeting (up to the NUL that ends it, read in the
// Greek code page as the wire is), made into the chat's log file name and path. The file name is
// never empty and never hidden, holds no control character and no separator, fits the 255 bytes a
// file name may take in UTF-8, names a file in the log folder itself, and the log can be opened.
#include "connection/wire_protocol.h"
#include "core/parlavox.h"
#include "default_answers.h"
#include "files/dialogue_log.h"
#include "platform/code_page.h"
#include "scratch_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr qsizetype LongestFileName = 255;

std::unique_ptr<QTemporaryDir> folder;
DefaultAnswers* answers = nullptr;
Parlavox* copy = nullptr;

void check(bool holds, const char* what, const QString& nickname, const QString& name) {
    if (holds)
        return;
    std::fprintf(stderr, "%s\nnickname:  %s\nfile name: %s\n", what,
                 nickname.toUtf8().toPercentEncoding(" ").constData(),
                 name.toUtf8().toPercentEncoding(" ").constData());
    std::abort();
}

bool holdsControlCharacter(const QString& name) {
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool holdsSeparator(const QString& name) {
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "fuzz_log_file_name";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    folder = makeScratchFolder();
    answers = new DefaultAnswers;
    Services services;
    services.prompter = answers;
    services.dialogs = answers;
    services.help = answers;
    services.registry = answers;
    services.starter = answers;
    services.programFolder = folder->path();
    services.settingsFolder = folder->path();
    copy = new Parlavox(services);
    copy->LogFolder = folder->path();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nul = input.indexOf('\0');
    const QString nickname = CodePage::greek().decode(nul < 0 ? input : input.left(nul));
    SetLogFileName(*copy, nickname);
    const QString path = LogFilePath(*copy);
    const QString name = QFileInfo(path).fileName();
    const QString& base = copy->LogFileName;

    check(!base.isEmpty(), "the log file name is empty", nickname, name);
    check(!name.startsWith(QLatin1Char('.')), "the log file is hidden", nickname, name);
    check(!holdsControlCharacter(base), "the log file name holds a control character", nickname,
          name);
    check(!holdsSeparator(base), "the log file name holds a separator", nickname, name);
    check(name.toUtf8().size() <= LongestFileName, "the log file name is too long", nickname, name);
    check(QFileInfo(path).absolutePath() == QDir(folder->path()).absolutePath(),
          "the log file is not in the log folder", nickname, name);

    QFile log(path);
    check(log.open(QIODevice::WriteOnly | QIODevice::Append), "the log file cannot be opened",
          nickname, name);
    log.close();
    log.remove();
    return 0;
}
