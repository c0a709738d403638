// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile.h"

#include "code_page.h"
#include "failure.h"
#include "file_bytes.h"
#include "line_breaks.h"
#include "log_categories.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// A settings file holds a few dozen short lines; anything past this bound is not ours to read.
constexpr qint64 MaxFileBytes = 1 << 20;

struct IniFile {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
};

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Files written by older copies are in the Greek code page.
    if (utf8.hasError())
        return CodePage::greek().decode(bytes);
    // The decoder drops one byte order mark, but a file saved twice by an editor may carry more;
    // one left in front would hide the first line, and a rewrite without it would show it again.
    qsizetype marks = 0;
    while (marks < text.size() && text.at(marks) == QChar::ByteOrderMark)
        ++marks;
    return text.mid(marks);
}

IniFile parse(const QByteArray& bytes) {
    IniFile file;
    const qsizetype firstBreak = bytes.indexOf('\n');
    if (firstBreak > 0 && bytes[firstBreak - 1] == '\r')
        file.lineEnd = LineBreaks::CrLf;
    if (bytes.isEmpty())
        return file;
    file.lines = decode(bytes).split(QLatin1Char('\n'));
    if (file.lines.last().isEmpty())
        file.lines.removeLast();
    for (QString& line : file.lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return file;
}

// False when the name stands for no regular file that can be read, never waiting on what it is.
bool openForReading(QFile& file) {
    try {
        FileBytes::openRegular(file, QIODevice::ReadOnly);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

// The whole file; nothing when it cannot be read or is larger than a settings file can be.
std::optional<IniFile> readWhole(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return IniFile{};
    if (!openForReading(file) || file.size() > MaxFileBytes)
        return std::nullopt;
    return parse(file.read(file.size()));
}

// The file up to the bound, cut after its last complete line. Only what the file holds is
// asked for, since a read allocates all it asks for and every setting is one read.
IniFile readBounded(const QString& path) {
    QFile file(path);
    if (!openForReading(file))
        return {};
    QByteArray bytes = file.read(std::min(file.size(), MaxFileBytes));
    if (!file.atEnd())
        bytes.truncate(bytes.lastIndexOf('\n') + 1);
    return parse(bytes);
}

bool isComment(const QString& trimmed) {
    return trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'));
}

std::optional<QString> sectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (!trimmed.startsWith(QLatin1Char('[')) || close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

std::optional<QString> keyName(const QString& line) {
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals < 0 || isComment(trimmed) || sectionName(trimmed))
        return std::nullopt;
    return trimmed.left(equals).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

struct SectionRange {
    qsizetype header = -1; // -1: no such section
    qsizetype end = 0;     // the line after the section's last line
};

// Of sections and keys that appear twice, the first one counts.
SectionRange findSection(const QStringList& lines, const QString& section) {
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionName(lines[i]);
        if (!name)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(*name, section))
            range.header = i;
    }
    range.end = lines.size();
    return range;
}

qsizetype findKey(const QStringList& lines, const SectionRange& range, const QString& key) {
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        const std::optional<QString> name = keyName(lines[i]);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

QString cutTo(QString text, int capacity) {
    text.truncate(qMax(capacity, 0));
    if (!text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    return text;
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key,
                                const QString& defaultValue, int capacity, const QString& path) {
    const IniFile file = readBounded(path);
    const SectionRange range = findSection(file.lines, section);
    if (range.header < 0)
        return cutTo(defaultValue, capacity);
    const qsizetype line = findKey(file.lines, range, key);
    if (line < 0)
        return cutTo(defaultValue, capacity);
    const QString& text = file.lines[line];
    return cutTo(text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed(), capacity);
}

ProfileWrite WritePrivateProfileString(const QString& section, const QString& key,
                                       const QString& value, const QString& path) {
    std::optional<IniFile> file = readWhole(path);
    if (!file) {
        qCDebug(lcSettings) << "not written, no regular settings file that can be read:" << path;
        return ProfileWrite::Failed;
    }
    QStringList& lines = file->lines;
    // A value is one line of the file, whatever it holds.
    QString oneLine = value;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));

    const SectionRange range = findSection(lines, section);
    if (range.header < 0) {
        lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']');
        lines << key.trimmed() + QLatin1Char('=') + oneLine;
    } else if (const qsizetype line = findKey(lines, range, key); line >= 0) {
        const QString updated = *keyName(lines[line]) + QLatin1Char('=') + oneLine;
        // Every start stores settings it has just read: rewriting what the file already holds
        // would cost a replace and a sync of the disk for nothing.
        if (lines[line] == updated)
            return ProfileWrite::AlreadyStored;
        lines[line] = updated;
    } else {
        qsizetype insertAt = range.end;
        while (insertAt > range.header + 1 && lines[insertAt - 1].trimmed().isEmpty())
            --insertAt;
        lines.insert(insertAt, key.trimmed() + QLatin1Char('=') + oneLine);
    }

    try {
        FileBytes::writeAtomically(path, (lines.join(file->lineEnd) + file->lineEnd).toUtf8());
    } catch (const Failure& failure) {
        qCDebug(lcSettings) << "not written:" << failure.description();
        return ProfileWrite::Failed;
    }
    return ProfileWrite::Written;
}
