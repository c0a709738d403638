// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "log_file_name.h"

#include <QCryptographicHash>

namespace {

const QChar replacement = QLatin1Char('_');
// The longest file name the usual file systems take is 255 bytes of UTF-8, ".txt" included.
constexpr qsizetype MaximumBytes = 255 - 4;
// A cut name ends in "~" and this many hex digits.
constexpr qsizetype HashDigits = 8;

bool isUnusable(QChar c) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    const QChar::Category category = c.category();
    return forbidden.contains(c) || category == QChar::Other_Control ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

qsizetype utf8Bytes(char32_t codePoint) {
    if (codePoint < 0x80)
        return 1;
    if (codePoint < 0x800)
        return 2;
    return codePoint < 0x10000 ? 3 : 4;
}

// The longest start of the name that fits the bytes, never splitting a surrogate pair.
QString startWithin(const QString& name, qsizetype bytes) {
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < name.size()) {
        const bool pair = name.at(end).isHighSurrogate() && end + 1 < name.size() &&
                          name.at(end + 1).isLowSurrogate();
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(name.at(end), name.at(end + 1)) : name.at(end).unicode();
        used += utf8Bytes(codePoint);
        if (used > bytes)
            break;
        end += pair ? 2 : 1;
    }
    return name.left(end);
}

QString hashOf(const QString& nickname) {
    const QByteArray hash =
        QCryptographicHash::hash(nickname.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(hash.left(HashDigits));
}

} // namespace

QString LogFileNameOf(const QString& nickname) {
    QString name = nickname;
    for (QChar& c : name) {
        if (isUnusable(c))
            c = replacement;
    }
    if (name.isEmpty())
        return replacement;
    if (name.startsWith(QLatin1Char('.')))
        name[0] = replacement;
    if (name.toUtf8().size() <= MaximumBytes)
        return name;
    return startWithin(name, MaximumBytes - 1 - HashDigits) + QLatin1Char('~') + hashOf(nickname);
}
