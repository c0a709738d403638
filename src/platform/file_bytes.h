#pragma once

#include <QByteArray>
#include <QString>

// Whole files read and written in one operation. Failures throw Failure with a file error number
// and a description naming the file.
namespace FileBytes {

inline constexpr qint64 MaximumSize = 64 * 1024 * 1024;

// Refuses files larger than MaximumSize, so a stray huge file cannot exhaust memory.
QByteArray read(const QString& path);
// Writes beside the target and renames, so a failure leaves the old file as it was.
void writeAtomically(const QString& path, const QByteArray& bytes);

} // namespace FileBytes
