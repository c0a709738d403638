#include "file_bytes.h"

#include "failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace FileBytes {

namespace {

constexpr qint64 Piece = 1024 * 1024;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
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
    return Failure(ErrorNumber::PathFileAccess,
                   QStringLiteral("Path/File access error: %1 (%2)").arg(shown(path), reason));
}

Failure tooLarge(const QString& path) {
    return Failure(ErrorNumber::FileTooLarge,
                   QStringLiteral("The file %1 is larger than %2 MiB and cannot be loaded.")
                       .arg(shown(path))
                       .arg(MaximumSize / (1024 * 1024)));
}

} // namespace

QByteArray read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw openFailure(path, file.errorString(), false);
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
        throw Failure(
            ErrorNumber::PathFileAccess,
            QStringLiteral("Path/File access error: %1 (%2)").arg(shown(path), file.errorString()));
    return bytes;
}

void writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a file size limit), which sets no error,
    // shows in the count written; the file left uncommitted is discarded, the old one stays.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw openFailure(path, file.errorString(), true);
    if (file.write(bytes) != bytes.size())
        throw Failure(ErrorNumber::DiskFull, QStringLiteral("Disk full: %1").arg(shown(path)));
    if (!file.commit())
        throw Failure(
            ErrorNumber::PathFileAccess,
            QStringLiteral("Path/File access error: %1 (%2)").arg(shown(path), file.errorString()));
}

} // namespace FileBytes
