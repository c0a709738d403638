// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <optional>

class QFile;

// Whole files read and written in one operation. Failures throw Failure with a file error number
// and a description naming the file.
namespace FileBytes {

inline constexpr qint64 MaximumSize = 64 * 1024 * 1024;

// Refuses files larger than MaximumSize, so a stray huge file cannot exhaust memory.
QByteArray read(const QString& path);
// Writes beside the target and renames, so a failure leaves the old file as it was, byte for byte.
// Every file the program writes whole goes through here. With permissions, the file has them
// before the first byte is written, whatever the old file had.
void writeAtomically(const QString& path, const QByteArray& bytes,
                     std::optional<QFileDevice::Permissions> permissions = std::nullopt);

// Opens the file under its fileName() for reading (ReadOnly) or for adding to its end
// (WriteOnly | Append, created when missing), but only a regular file or a link to one: a FIFO,
// a device or a folder under that name is refused at once, never waited on or acted on.
void openRegular(QFile& file, QIODevice::OpenMode mode);

} // namespace FileBytes
