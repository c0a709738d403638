// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a settings file: the sections and keys it seems to hold are read, one key is
// written and read back. Nothing may crash; a key written with a well-formed section and key name
// reads back as written (one line, trimmed); every other key reads as it did before the write;
// a shorter capacity gives the start of the value.
#include "platform/code_page.h"
#include "platform/profile.h"
#include "scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int FullCapacity = 1 << 20;
constexpr qsizetype MaxNames = 6;
constexpr qsizetype MaxLines = 64;

const QString Missing = QStringLiteral("\x01missing");

struct Probe {
    QString section;
    QString key;
};

void check(bool holds, const char* what, const QString& detail = {}) {
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

// The text as the settings file is read: UTF-8, else the Greek code page of older copies.
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? CodePage::greek().decode(bytes) : text;
}

// Names that lines of the file seem to carry, plus an empty one and one the file does not hold.
void collectNames(const QString& text, QStringList& sections, QStringList& keys) {
    const QStringList lines = text.split(QLatin1Char('\n')).mid(0, MaxLines);
    for (const QString& line : lines) {
        const qsizetype open = line.indexOf(QLatin1Char('['));
        const qsizetype close = line.indexOf(QLatin1Char(']'), open + 1);
        if (open >= 0 && close > open && sections.size() < MaxNames)
            sections << line.mid(open + 1, close - open - 1);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && keys.size() < MaxNames)
            keys << line.left(equals);
    }
    sections << QString() << QStringLiteral("Not there");
    keys << QString() << QStringLiteral("Not there");
}

// A section and key the file can hold as written: one line each, a section name without its
// closing bracket, a key that no line can take for a section, a comment or a longer key.
bool isWellFormed(const QString& section, const QString& key) {
    const auto hasBreak = [](const QString& name) {
        return name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'));
    };
    const QString trimmedKey = key.trimmed();
    return !hasBreak(section) && !hasBreak(key) && !section.contains(QLatin1Char(']')) &&
           !key.contains(QLatin1Char('=')) && !trimmedKey.startsWith(QLatin1Char('[')) &&
           !trimmedKey.startsWith(QLatin1Char(';')) && !trimmedKey.startsWith(QLatin1Char('#'));
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString read(const Probe& probe, const QString& path, int capacity = FullCapacity) {
    return GetPrivateProfileString(probe.section, probe.key, Missing, capacity, path);
}

void checkCapacity(const Probe& probe, const QString& path, int capacity) {
    const QString whole = read(probe, path);
    const QString cut = read(probe, path, capacity);
    check(whole.startsWith(cut), "a shorter capacity reads another value", cut);
    const qsizetype expected = std::min<qsizetype>(whole.size(), capacity);
    // A character pair is never cut in half.
    check(cut.size() == expected ||
              (cut.size() == expected - 1 && whole.at(expected - 1).isHighSurrogate()),
          "a shorter capacity cuts the value elsewhere", cut);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

std::unique_ptr<QTemporaryDir> folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = makeScratchFolder();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = QDir(folder->path()).filePath(QStringLiteral("Parlavox.ini"));
    writeFile(path, bytes);
    const QString text = decode(bytes);
    QStringList sections;
    QStringList keys;
    collectNames(text, sections, keys);

    std::vector<Probe> probes;
    std::vector<QString> before;
    for (const QString& section : sections) {
        for (const QString& key : keys) {
            probes.push_back({section, key});
            before.push_back(read(probes.back(), path));
        }
    }
    const std::uint8_t choice = size > 0 ? data[size - 1] : 0;
    checkCapacity(probes[choice % probes.size()], path, choice % 40);

    const Probe written{sections[choice % sections.size()], keys[(choice / 8) % keys.size()]};
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QString value =
        (choice & 1) ? lines.last() + QStringLiteral("\r\n") + lines.first() : lines.last();
    WritePrivateProfileString(written.section, written.key, value, path);
    if (!isWellFormed(written.section, written.key))
        return 0;

    QString oneLine = value;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    check(read(written, path) == oneLine.trimmed(), "the value written does not read back",
          read(written, path));
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const Probe& probe = probes[i];
        if (sameName(probe.section, written.section) && sameName(probe.key, written.key))
            continue;
        check(read(probe, path) == before[i], "another key changed",
              probe.section + QLatin1Char('/') + probe.key);
    }

    // A file that is not there yet is made with the one key.
    const QString fresh = QDir(folder->path()).filePath(QStringLiteral("Fresh.ini"));
    QFile::remove(fresh);
    WritePrivateProfileString(written.section, written.key, value, fresh);
    check(read(written, fresh) == oneLine.trimmed(),
          "the first key of a new file does not read back", read(written, fresh));
    return 0;
}
