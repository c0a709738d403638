// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rich_document_cursor.h"

#include "line_breaks.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <utility>

namespace RichDocumentCursor {

namespace {

// RTF keeps a character set with every font; Qt has no such attribute, so it rides along.
constexpr int CharsetProperty = QTextFormat::UserProperty + 1;
// A block that goes on the paragraph before it (RichParagraph::continuesPrevious).
constexpr int ContinuationProperty = QTextFormat::UserProperty + 2;

// A block that never had the property reads as false.
bool continuesPrevious(const QTextBlock& block) {
    return block.blockFormat().boolProperty(ContinuationProperty);
}

struct Span {
    int from;
    int to;
};

// The part of [from, to) that lies in [start, start + length), empty when they do not meet.
Span overlap(int start, int length, int from, int to) {
    // With no overlap the ends may cross: start 10, length 5 against [0, 4) gives {10, 4}. Callers
    // therefore test from < to, not equality.
    return {std::max(start, from), std::min(start + length, to)};
}

// Neighbouring fragments can differ in properties CharFormat does not carry; once converted they
// compare equal and belong in one run.
void appendRun(RichParagraph& paragraph, const QString& text, const CharFormat& format) {
    if (!paragraph.runs.isEmpty() && paragraph.runs.last().format == format) {
        paragraph.runs.last().text += text;
        return;
    }
    paragraph.runs.append(TextRun{text, format});
}

} // namespace

QString fontNameOf(const QTextCharFormat& format) {
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

// Font name, size, colour and charset are set only when the run has them, so that merging leaves
// the insertion format's own in place. Weight, italic, underline and strikeout are set either way
// and override it.
QTextCharFormat toTextCharFormat(const CharFormat& format) {
    QTextCharFormat result;
    if (!format.fontName.isEmpty())
        result.setFontFamilies(QStringList{format.fontName});
    if (format.size > 0)
        result.setFontPointSize(format.size);
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    result.setFontStrikeOut(format.strikethrough);
    if (format.color)
        result.setForeground(toQColor(*format.color, QPalette()));
    if (format.charset != 0)
        result.setProperty(CharsetProperty, format.charset);
    return result;
}

CharFormat toCharFormat(const QTextCharFormat& format, int defaultCharset) {
    CharFormat result;
    result.fontName = fontNameOf(format);
    if (format.hasProperty(QTextFormat::FontPointSize))
        result.size = format.fontPointSize();
    // Weights above Medium, DemiBold included, read as bold and go back in as QFont::Bold.
    result.bold = format.fontWeight() > QFont::Medium;
    result.italic = format.fontItalic();
    result.underline = format.fontUnderline();
    result.strikethrough = format.fontStrikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush))
        result.color = toOleColor(format.foreground().color());
    result.charset =
        format.hasProperty(CharsetProperty) ? format.intProperty(CharsetProperty) : defaultCharset;
    return result;
}

// Clearing matters as much as setting: the format passed in may come from a continuing block,
// whose mark would otherwise spread to the next paragraph.
QTextBlockFormat continuing(QTextBlockFormat format, bool continues) {
    if (continues)
        format.setProperty(ContinuationProperty, true);
    else
        format.clearProperty(ContinuationProperty);
    return format;
}

void insert(QTextCursor& cursor, const RichDocument& document) {
    // The edit block makes the removal of the selection and all insertions one undo step.
    cursor.beginEditBlock();
    FormatCache formats;
    Inserter inserter(cursor, document, formats);
    while (inserter.insertSome(std::numeric_limits<qsizetype>::max())) {
    }
    cursor.endEditBlock();
}

QTextCharFormat FormatCache::merged(const QTextCharFormat& insertion, const CharFormat& format) {
    for (const Made& made : made_) {
        // Both parts must match, since the same run format merges differently into another
        // insertion format.
        if (made.format == format && made.insertion == insertion)
            return made.merged;
    }
    QTextCharFormat result = insertion;
    // Where both set a property, the run's wins.
    result.merge(toTextCharFormat(format));
    Made made{insertion, format, result};
    if (made_.size() < Kept) {
        made_.push_back(std::move(made));
    } else {
        // Once full, the slots are overwritten in turn, oldest entry first, from 0 to 7 and round
        // again.
        made_[replacedNext_] = std::move(made);
        replacedNext_ = (replacedNext_ + 1) % Kept;
    }
    return result;
}

// Cursor, document and cache are held by reference and must outlive the inserter.
Inserter::Inserter(QTextCursor& cursor, const RichDocument& document, FormatCache& formats)
    : cursor_(cursor)
    , document_(document)
    , formats_(formats) {
    cursor_.removeSelectedText();
    // Read after the selection is gone and kept for the whole document, so that no run inherits
    // the format of the one before it.
    insertionFormat_ = cursor_.charFormat();
}

QTextCharFormat Inserter::inserted(const CharFormat& format) const {
    return formats_.merged(insertionFormat_, format);
}

// The budget is checked only between paragraphs. With a budget of 10 and paragraphs of 6
// characters, the count goes to 7, then 14, and the call stops after two.
bool Inserter::insertSome(qsizetype characters) {
    qsizetype inserted = 0;
    while (!isDone() && inserted < characters) {
        const RichParagraph& paragraph = document_.paragraphs.at(next_);
        // The first paragraph goes on in the cursor's own block. Its mark format applies only if
        // that block is empty: length() counts the separator, so 1 means no characters.
        if (next_ > 0) {
            // A new block takes the format of the one it follows; only a part continues it.
            cursor_.insertBlock(continuing(cursor_.blockFormat(), paragraph.continuesPrevious),
                                this->inserted(paragraph.markFormat));
        } else if (cursor_.block().length() == 1)
            cursor_.setBlockCharFormat(this->inserted(paragraph.markFormat));
        ++next_;
        for (const TextRun& run : paragraph.runs) {
            if (!run.text.isEmpty())
                cursor_.insertText(run.text, this->inserted(run.format));
            inserted += run.text.size();
        }
        // Counting one for the paragraph itself makes empty paragraphs use up the budget too.
        ++inserted;
    }
    return !isDone();
}

// Blocks are taken up to and including the one holding the end position. With "ab" and "cd" in two
// blocks, reading 0 to 3 gives "ab" and an empty paragraph, as position 3 starts the second block.
RichDocument read(const QTextDocument& document, int from, int to, int defaultCharset) {
    RichDocument result;
    const QTextBlock last = document.findBlock(std::max(from, to));
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        // A continuing block adds its runs to the paragraph before it, which keeps its first
        // block's mark format. If the range begins at such a block, there is nothing to join and
        // it starts a paragraph.
        const bool joins = !result.paragraphs.isEmpty() && continuesPrevious(block);
        if (!joins)
            result.paragraphs.append(
                RichParagraph{{}, toCharFormat(block.charFormat(), defaultCharset)});
        RichParagraph& paragraph = result.paragraphs.last();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const Span span = overlap(fragment.position(), fragment.length(), from, to);
            if (span.from >= span.to)
                continue;
            appendRun(paragraph,
                      fragment.text().mid(span.from - fragment.position(), span.to - span.from),
                      toCharFormat(fragment.charFormat(), defaultCharset));
        }
        if (block == last)
            break;
    }
    return result;
}

RichDocument read(const QTextDocument& document, int defaultCharset) {
    // characterCount() includes the final block's separator: a document holding "ab" counts 3 and
    // is read from 0 to 2.
    return read(document, 0, document.characterCount() - 1, defaultCharset);
}

QTextCharFormat formatAtEnd(const QTextDocument& document) {
    const QTextBlock last = document.lastBlock();
    QTextBlock::iterator end = last.end();
    // An empty block has no fragment to step back to, so its own character format answers.
    if (end == last.begin())
        return last.charFormat();
    return (--end).fragment().charFormat();
}

QString plainText(const QTextDocument& document, int from, int to) {
    QString result;
    const QTextBlock last = document.findBlock(std::max(from, to));
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        const int start = block.position();
        // Leaves out the block separator, which length() counts.
        const Span span = overlap(start, block.length() - 1, from, to);
        if (span.from < span.to)
            result += block.text().mid(span.from - start, span.to - span.from);
        if (block == last)
            break;
        // Parts of one long paragraph run together without a break. For "ab" and "cd" as separate
        // paragraphs, 1 to 4 gives "b", CR LF, "c".
        if (!continuesPrevious(block.next()))
            result += LineBreaks::CrLf;
    }
    return result;
}

void forEachFormat(const QTextDocument& document, int from, int to,
                   const std::function<bool(const QTextCharFormat&)>& visit) {
    const QTextBlock last = document.findBlock(std::max(from, to));
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const Span span = overlap(fragment.position(), fragment.length(), from, to);
            // Fragments outside the range are passed over without a visit; a false from visit ends
            // the walk through all blocks, not just this one.
            if (span.from < span.to && !visit(fragment.charFormat()))
                return;
        }
        if (block == last)
            return;
    }
}

} // namespace RichDocumentCursor
