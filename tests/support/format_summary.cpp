// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "format_summary.h"

namespace {

// Marks come in a fixed order, so two formats of equal look give equal strings and can be compared
// as text.
QString marksOf(const CharFormat& format) {
    QString marks;
    if (format.bold)
        marks += QStringLiteral("[b]");
    if (format.italic)
        marks += QStringLiteral("[i]");
    if (format.underline)
        marks += QStringLiteral("[u]");
    // Colour 0, black, counts as no colour, the same as an unset one.
    if (format.color && *format.color != 0) {
        const OleColor c = *format.color;
        // Red sits in the lowest byte: 0x0000FF becomes [#ff0000].
        marks += QStringLiteral("[#%1%2%3]")
                     .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                     .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                     .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    }
    return marks;
}

} // namespace

QStringList formatSummary(const RichDocument& document) {
    QStringList stretches;
    for (const RichParagraph& paragraph : document.paragraphs) {
        QString marks;
        QString text;
        for (const TextRun& run : paragraph.runs) {
            if (run.text.isEmpty())
                continue;
            const QString runMarks = marksOf(run.format);
            // A plain "a" followed by bold "b" and bold "c" gives "a" and "[b]bc".
            if (!text.isEmpty() && runMarks != marks) {
                stretches.append(marks + text);
                text.clear();
            }
            marks = runMarks;
            text += run.text;
        }
        // An empty paragraph still adds an empty string, so paragraph breaks stay visible.
        stretches.append(marks + text);
    }
    return stretches;
}
