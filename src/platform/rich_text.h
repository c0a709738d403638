// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ole_color.h"

#include <QList>
#include <QString>

#include <optional>

// The program's own representation of formatted text, shared by the RTF reader and writer and
// the rich text box: paragraphs of runs, each run one stretch of equal character format.
struct CharFormat {
    QString fontName;
    double size = 0; // points; 0 means the reader found none
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<OleColor> color; // none: the automatic (default) text colour
    int charset = 0;               // the font's character set as RTF declares it (161 Greek)

    // The name last: formats that differ mostly differ in the cheaper members.
    friend bool operator==(const CharFormat& a, const CharFormat& b) {
        return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
               a.underline == b.underline && a.strikethrough == b.strikethrough &&
               a.color == b.color && a.charset == b.charset && a.fontName == b.fontName;
    }
};

// Moved in memory as bytes when a list grows: none of the members points into the format.
Q_DECLARE_TYPEINFO(CharFormat, Q_RELOCATABLE_TYPE);

struct TextRun {
    QString text;
    CharFormat format;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

Q_DECLARE_TYPEINFO(TextRun, Q_RELOCATABLE_TYPE);

struct RichParagraph {
    QList<TextRun> runs;
    // The format of the paragraph mark: it gives an empty paragraph its height and format.
    CharFormat markFormat;
    // Shown as a paragraph of its own but read back as the end of the one before it: a box lays
    // a long paragraph out in parts of this kind.
    bool continuesPrevious = false;

    // The paragraph's characters without formatting.
    QString text() const;

    friend bool operator==(const RichParagraph&, const RichParagraph&) = default;
};

Q_DECLARE_TYPEINFO(RichParagraph, Q_RELOCATABLE_TYPE);

struct RichDocument {
    QList<RichParagraph> paragraphs;

    // Plain characters, paragraphs joined by CR LF.
    QString plainText() const;
    // True when the plain text is empty: no characters, at most one (empty) paragraph.
    bool isEmpty() const;

    friend bool operator==(const RichDocument&, const RichDocument&) = default;
};
