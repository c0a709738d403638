// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rich_text.h"

#include <QList>
#include <QString>

#include <optional>

// Qt lays a paragraph out whole, which for some MiB without a break holds the window for
// seconds. A paragraph longer than Longest characters therefore goes into a box as several
// parts, each cut after a space near its end where there is one, as a line would wrap; the parts
// after the first are marked as continuing it, so that the box reads them back as one.
namespace ParagraphParts {

inline constexpr qsizetype Longest = 8 * 1024;

// The document with its long paragraphs cut into parts; nothing when none is long.
std::optional<RichDocument> cut(const RichDocument& document);

// Where plain text goes into a box otherwise than Qt inserts it: a cut in a long line (no
// break: the part after it continues the line), and the line break after such a line, which
// must start a paragraph of its own again.
struct PlainCut {
    qsizetype at;
    qsizetype breakLength; // 0 for a cut, else the length of the line break at `at`
};

// Qt's paragraph breaks in text it inserts: CR, LF, CR LF as one, U+2029 and the frame marks.
bool isParagraphBreak(QChar c);
qsizetype breakLengthAt(QStringView text, qsizetype at);
// The cuts of the text's long lines, in order; none when no line is long.
QList<PlainCut> plainCuts(QStringView text);

} // namespace ParagraphParts
