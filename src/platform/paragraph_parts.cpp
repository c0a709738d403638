// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paragraph_parts.h"

#include <algorithm>
#include <utility>

namespace ParagraphParts {

namespace {

qsizetype lengthOf(const RichParagraph& paragraph) {
    qsizetype length = 0;
    for (const TextRun& run : paragraph.runs)
        length += run.text.size();
    return length;
}

bool isLong(const RichParagraph& paragraph) {
    return lengthOf(paragraph) > Longest;
}

// Where a part that has room for that many more characters of the text from `from` on ends:
// after the last space in the second half of the room, as a line would wrap, else where the room
// ends, but never between the halves of a surrogate pair.
qsizetype cutIn(QStringView text, qsizetype from, qsizetype room) {
    const qsizetype end = from + room;
    const qsizetype half = from + room / 2;
    const qsizetype space = text.sliced(half, end - half).lastIndexOf(u' ');
    if (space >= 0)
        return half + space + 1;
    return text.at(end - 1).isHighSurrogate() ? end - 1 : end;
}

// The paragraph as parts of at most Longest characters, each with its mark format, the parts
// after the first marked as continuing it.
void appendInParts(QList<RichParagraph>& parts, const RichParagraph& paragraph) {
    RichParagraph part{{}, paragraph.markFormat};
    qsizetype room = Longest;
    for (const TextRun& run : paragraph.runs) {
        qsizetype from = 0;
        while (run.text.size() - from > room) {
            const qsizetype cut = room > 0 ? cutIn(run.text, from, room) : from;
            if (cut > from)
                part.runs.append({run.text.mid(from, cut - from), run.format});
            parts.append(std::exchange(part, RichParagraph{{}, paragraph.markFormat, true}));
            room = Longest;
            from = cut;
        }
        if (from < run.text.size())
            part.runs.append({run.text.mid(from), run.format});
        room -= run.text.size() - from;
    }
    parts.append(std::move(part));
}

} // namespace

std::optional<RichDocument> cut(const RichDocument& document) {
    if (std::none_of(document.paragraphs.begin(), document.paragraphs.end(), isLong))
        return std::nullopt;
    RichDocument result;
    for (const RichParagraph& paragraph : document.paragraphs) {
        if (isLong(paragraph))
            appendInParts(result.paragraphs, paragraph);
        else
            result.paragraphs.append(paragraph);
    }
    return result;
}

bool isParagraphBreak(QChar c) {
    // U+FDD0 and U+FDD1 are the marks Qt writes where a frame begins and ends.
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) ||
           c == QChar(0xFDD1);
}

qsizetype breakLengthAt(QStringView text, qsizetype at) {
    return text.at(at) == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n' ? 2 : 1;
}

QList<PlainCut> plainCuts(QStringView text) {
    QList<PlainCut> cuts;
    qsizetype lineStart = 0;
    for (qsizetype at = 0; at <= text.size(); ++at) {
        const bool lineEnds = at == text.size() || isParagraphBreak(text.at(at));
        if (!lineEnds)
            continue;
        if (at - lineStart > Longest) {
            for (qsizetype from = lineStart; at - from > Longest;) {
                from = cutIn(text, from, Longest);
                cuts.append({from, 0});
            }
            if (at < text.size())
                cuts.append({at, breakLengthAt(text, at)});
        }
        if (at < text.size())
            at += breakLengthAt(text, at) - 1;
        lineStart = at + 1;
    }
    return cuts;
}

} // namespace ParagraphParts
