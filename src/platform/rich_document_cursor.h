// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rich_text.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <cstddef>
#include <functional>
#include <vector>

class QTextCursor;
class QTextDocument;

// Carries the program's formatted text in and out of a QTextDocument. A paragraph's mark format
// is the block's own character format, the one an empty block shows and types with. A property a
// run leaves unset (no font name, no size, automatic colour, charset 0) is left unset in a fresh
// document, so reading it back gives the same runs.
namespace RichDocumentCursor {

QTextCharFormat toTextCharFormat(const CharFormat& format);
// The font name as given, also when no such font is installed; empty when the format has none.
QString fontNameOf(const QTextCharFormat& format);
// Runs without a character set of their own take the box's.
CharFormat toCharFormat(const QTextCharFormat& format, int defaultCharset);

// The block format of a paragraph that continues the one before it (one part of a long paragraph)
// or of one that does not.
QTextBlockFormat continuing(QTextBlockFormat format, bool continues);

// Inserts the paragraphs at the cursor, replacing its selection: a document of n paragraphs adds
// n - 1 paragraph breaks, the way an edit control takes the final paragraph mark of a document.
// What a run leaves unset it takes from the format at the cursor.
void insert(QTextCursor& cursor, const RichDocument& document);

// The formats the last runs were inserted with. A dialogue's entries come in a few formats, and
// making one again (its properties, then its hash when the document looks it up) costs more than
// the short run it formats; a box that is appended to keeps one for all its appends.
class FormatCache {
public:
    // The insertion format with what the run's format sets itself.
    QTextCharFormat merged(const QTextCharFormat& insertion, const CharFormat& format);

private:
    struct Made {
        QTextCharFormat insertion;
        CharFormat format;
        QTextCharFormat merged;
    };
    static constexpr std::size_t Kept = 8;

    std::vector<Made> made_;
    std::size_t replacedNext_ = 0;
};

// Inserts a document the same way a few paragraphs at a time, each piece where the one before it
// ended, so that a long one can be laid out between other work.
class Inserter {
public:
    Inserter(QTextCursor& cursor, const RichDocument& document, FormatCache& formats);
    // Inserts whole paragraphs, at least one, until about that many characters are in; false
    // once the whole document is.
    bool insertSome(qsizetype characters);
    bool isDone() const { return next_ >= document_.paragraphs.size(); }
    qsizetype paragraphsDone() const { return next_; }

private:
    QTextCharFormat inserted(const CharFormat& format) const;

    QTextCursor& cursor_;
    const RichDocument& document_;
    FormatCache& formats_;
    // What a run leaves open (font, size, colour) it takes from where the document goes.
    QTextCharFormat insertionFormat_;
    qsizetype next_ = 0;
};

// The characters between two positions as runs; equal neighbouring formats join into one run.
RichDocument read(const QTextDocument& document, int from, int to, int defaultCharset);
RichDocument read(const QTextDocument& document, int defaultCharset);

// The format a caret at the end of the document takes: that of the last character, or the last
// paragraph's mark format when it is empty. Unlike a cursor moved there, it lays out nothing.
QTextCharFormat formatAtEnd(const QTextDocument& document);

// Plain characters between two positions, paragraphs joined by CR LF.
QString plainText(const QTextDocument& document, int from, int to);

// Calls visit with the format of every stretch of characters between two positions, in order,
// until visit returns false. Paragraph breaks are not characters of any stretch.
void forEachFormat(const QTextDocument& document, int from, int to,
                   const std::function<bool(const QTextCharFormat&)>& visit);

} // namespace RichDocumentCursor
