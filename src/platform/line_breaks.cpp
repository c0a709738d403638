// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "line_breaks.h"

#include <QTextBoundaryFinder>

namespace LineBreaks {

namespace {

// Longer than the words of any language's message and than a line at the narrowest width a
// message box wraps to, so that only names and paths are broken.
constexpr qsizetype LongWord = 40;
constexpr QChar ZeroWidthSpace(0x200B);

bool isBlank(QChar c) {
    return c.isSpace() || c == ZeroWidthSpace;
}

// Breaks between characters as the reader sees them, never inside a surrogate pair or before a
// combining mark.
QString breakable(const QString& word) {
    QString result;
    result.reserve(word.size() * 2);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        if (start > 0)
            result.append(ZeroWidthSpace);
        result.append(QStringView(word).sliced(start, end - start));
        start = end;
    }
    return result;
}

} // namespace

QString breakableLongWords(const QString& text) {
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i;
        while (end < text.size() && !isBlank(text.at(end)))
            ++end;
        const QString word = text.sliced(i, end - i);
        result.append(word.size() > LongWord ? breakable(word) : word);
        for (; end < text.size() && isBlank(text.at(end)); ++end)
            result.append(text.at(end));
        i = end;
    }
    return result;
}

} // namespace LineBreaks
