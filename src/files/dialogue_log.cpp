// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogue_log.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "files/folders.h"
#include "platform/failure.h"
#include "platform/line_breaks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A log is appended to only where it is found as a file of the log folder, or where nothing is
// yet: a link out of the folder, a folder or a special file such as a FIFO is not a log.
void refuseNonLogTarget(const QString& path, const QString& folder) {
    const QFileInfo target(path);
    if (!target.exists() && !target.isSymLink())
        return;
    if (IsFileInFolder(path, folder))
        return;
    throw Failure(ErrorNumber::PathFileAccess,
                  QStringLiteral("Path/File access error: %1 is not a log file").arg(shown(path)));
}

// The characters that end a line for some reader of a text file.
bool isLineBreak(QChar c) {
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

// Only the program starts a line of the log, so a line that begins with a stamp is always an entry
// or a notice it wrote: a line break inside one starts a continuation line, indented by a tab.
// Other control characters could move a terminal's cursor over earlier lines, and are replaced.
QString logLines(const QString& line) {
    QString lines;
    lines.reserve(line.size() + 2);
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < line.size() && line.at(i + 1) == u'\n')
                ++i;
            lines += LineBreaks::CrLf + QLatin1Char('\t');
        } else if (c.category() == QChar::Other_Control && c != u'\t') {
            lines += QChar(QChar::ReplacementCharacter);
        } else {
            lines += c;
        }
    }
    return lines + LineBreaks::CrLf;
}

void writeLogBytes(const Parlavox& p, const QByteArray& bytes) {
    const QString path = LogFilePath(p);
    refuseNonLogTarget(path, p.LogFolder);
    // Unbuffered, so that a full disk shows in the write itself and not later, unseen, at close.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw Failure(ErrorNumber::PathNotFound,
                      QStringLiteral("Path not found: %1").arg(file.fileName()));
    const qint64 sizeBefore = file.size();
    if (file.write(bytes) == bytes.size())
        return;
    // Half a line would run into the next one: the log keeps only whole lines.
    file.resize(sizeBefore);
    throw Failure(ErrorNumber::DiskFull, QStringLiteral("Disk full: %1").arg(file.fileName()));
}

// The bytes are made only when the log is written.
template <class Bytes> void appendLogged(Parlavox& p, Bytes bytes) {
    RunHandler(p, "240", Closing::Focus, [&] {
        if (LogIsWritten(p))
            writeLogBytes(p, bytes());
    });
}

} // namespace

QString LogFilePath(const Parlavox& p) {
    return WithTrailingSeparator(p.LogFolder) + p.LogFileName + QStringLiteral(".txt");
}

bool LogIsWritten(const Parlavox& p) {
    return p.LogDialogue && p.LogActive;
}

QByteArray LogLineBytes(const QString& line) {
    return logLines(line).toUtf8();
}

void WriteLogLine(const Parlavox& p, const QString& line) {
    writeLogBytes(p, LogLineBytes(line));
}

void AppendToLog(Parlavox& p, const QString& line, SocketControl& socket) {
    Q_UNUSED(socket);
    appendLogged(p, [&] { return LogLineBytes(line); });
}

void AppendBytesToLog(Parlavox& p, const QByteArray& bytes, SocketControl& socket) {
    Q_UNUSED(socket);
    appendLogged(p, [&] { return bytes; });
}
