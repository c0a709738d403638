// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rich_text.h"

#include "line_breaks.h"
// Joins run texts in order to get the bare characters, and tests for emptiness by the same rule
// without building the string.
QString RichParagraph::text() const {
    // A lone run's QString is returned shared, without copying its characters.
    if (runs.size() == 1)
        return runs.front().text;
    QString text;
    for (const TextRun& run : runs)
        text += run.text;
    return text;
}

QString RichDocument::plainText() const {
    // Only an estimate for reserve(): runs of 3 and 4 characters count 11, a paragraph without
    // runs nothing; the string still grows if needed.
    qsizetype length = 0;
    for (const RichParagraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph.runs)
            length += run.text.size() + 2;
    }
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            text += LineBreaks::CrLf;
        for (const TextRun& run : paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

bool RichDocument::isEmpty() const {
    // Two paragraphs already give a line break, even without characters.
    if (paragraphs.size() > 1)
        return false;
    for (const RichParagraph& paragraph : paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (!run.text.isEmpty())
                return false;
        }
    }
    return true;
}
