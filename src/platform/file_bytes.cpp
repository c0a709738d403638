// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_bytes.h"

#include "failure.h"
#include "log_categories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileBytes {

namespace {

constexpr qint64 Piece = 1024 * 1024;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

Failure accessFailure(const QString& path, const QString& reason) {
    return Failure(ErrorNumber::PathFileAccess,
                   QStringLiteral("Path/File access error: %1 (%2)").arg(shown(path), reason));
}

Failure openFailure(const QString& path, const QString& reason, bool writing) {
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return Failure(ErrorNumber::PathNotFound,
                       QStringLiteral("Path not found: %1").arg(shown(path)));
    if (!writing && !info.exists())
        return Failure(ErrorNumber::FileNotFound,
                       QStringLiteral("File not found: %1").arg(shown(path)));
    if (info.isDir())
        return Failure(ErrorNumber::PathFileAccess,
                       QStringLiteral("Path/File access error: %1 is a folder").arg(shown(path)));
    const bool denied = writing ? (info.exists() ? !info.isWritable()
                                                 : !QFileInfo(info.absolutePath()).isWritable())
                                : !info.isReadable();
    if (denied)
        return Failure(ErrorNumber::PermissionDenied,
                       QStringLiteral("Permission denied: %1").arg(shown(path)));
    return accessFailure(path, reason);
}

Failure notRegular(const QString& path, bool folder) {
    if (folder)
        return Failure(ErrorNumber::PathFileAccess,
                       QStringLiteral("Path/File access error: %1 is a folder").arg(shown(path)));
    return Failure(
        ErrorNumber::PathFileAccess,
        QStringLiteral("Path/File access error: %1 is not a regular file").arg(shown(path)));
}

// Looked at before anything is opened, since opening alone can block (a FIFO without a writer)
// or act (some devices).
void refuseNonRegular(const QString& path) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw notRegular(path, info.isDir());
}

Failure tooLarge(const QString& path) {
    return Failure(ErrorNumber::FileTooLarge,
                   QStringLiteral("The file %1 is larger than %2 MiB and cannot be loaded.")
                       .arg(shown(path), QString::number(MaximumSize / (1024 * 1024))));
}

} // namespace

void openRegular(QFile& file, QIODevice::OpenMode mode) {
    const QString path = file.fileName();
    const bool writing = mode.testFlag(QIODevice::WriteOnly);
    refuseNonRegular(path);
    const int access = writing ? O_WRONLY | O_CREAT | O_APPEND : O_RDONLY;
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw openFailure(path, qt_error_string(errno), writing);
    // What was opened is looked at again: the name may have changed hands in between.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw notRegular(path, S_ISDIR(status.st_mode));
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw openFailure(path, file.errorString(), writing);
    }
    qCDebug(lcFiles) << (writing ? "opened for adding:" : "opened for reading:") << path;
}

QByteArray read(const QString& path) {
    QFile file(path);
    openRegular(file, QIODevice::ReadOnly);
    if (file.size() > MaximumSize)
        throw tooLarge(path);
    // A read allocates all it asks for, so it asks for what the file holds. The size of a device
    // or a growing file says nothing: the rest is read in pieces, up to one byte past the bound.
    QByteArray bytes = file.read(file.size() + 1);
    while (bytes.size() <= MaximumSize) {
        const QByteArray more = file.read(std::min(Piece, MaximumSize + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (bytes.size() > MaximumSize)
        throw tooLarge(path);
    if (file.error() != QFileDevice::NoError)
        throw accessFailure(path, file.errorString());
    return bytes;
}

void writeAtomically(const QString& path, const QByteArray& bytes,
                     std::optional<QFileDevice::Permissions> permissions) {
    // The rename would put a file in the place of a folder, a FIFO or a device.
    refuseNonRegular(path);
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a file size limit), which sets no error,
    // shows in the count written; the file left uncommitted is discarded, the old one stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw openFailure(path, file.errorString(), true);
    if (permissions && !file.setPermissions(*permissions))
        throw accessFailure(path, file.errorString());
    if (file.write(bytes) != bytes.size())
        throw Failure(ErrorNumber::DiskFull, QStringLiteral("Disk full: %1").arg(shown(path)));
    if (!file.commit())
        throw accessFailure(path, file.errorString());
    qCDebug(lcFiles) << "written:" << path << bytes.size() << "bytes";
}

} // namespace FileBytes
