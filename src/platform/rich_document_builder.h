// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rich_text.h"

#include <QVarLengthArray>

#include <utility>

// Collects characters into runs and paragraphs as a reader finds them: characters of equal format
// join one run, so the document it gives holds no empty runs and no two adjacent runs of equal
// format.
//
// The runs' texts share blocks of storage instead of holding one allocation each: a document of
// many short runs costs a few allocations per block of text, not one per run, and frees as fast.
// Each run's text is followed by a null in its block, as every QString's is.
class RichDocumentBuilder {
public:
    // The number of units of input to come: the first block holds as many characters, so that a
    // short message keeps no more than it needs.
    explicit RichDocumentBuilder(qsizetype expectedCharacters = 0);

    // The format of the characters appended from now on.
    // The pending run takes the format it was written in along, so that a format is copied once
    // for each run, when it is made.
    void setFormat(CharFormat format) {
        if (format == format_)
            return;
        flushRun(std::exchange(format_, std::move(format)));
    }
    const CharFormat& format() const { return format_; }

    void append(char16_t c) {
        *reserve(1) = c;
        ++pendingEnd_;
    }
    // Room for up to count characters at the end of the pending text; appended() then says how
    // many were written there. Lets a reader decode a stretch of text without a call per character.
    char16_t* reserve(qsizetype count) {
        if (pendingEnd_ + count >= blockCapacity_)
            newBlock(count);
        return blockText_ + pendingEnd_;
    }
    void appended(qsizetype count) { pendingEnd_ += count; }

    // Ends the paragraph; its mark takes the current format.
    void endParagraph();
    // A last paragraph without a mark of its own counts only when it holds characters.
    RichDocument finish();

private:
    // Ends the pending run, in the given format, the current one or the one that was.
    void flushRun(CharFormat&& format);
    void flushRun() {
        if (pendingEnd_ != pendingStart_)
            flushRun(CharFormat(format_));
    }
    void newBlock(qsizetype count);

    RichDocument document_;
    // The runs of the paragraph being read, moved into it whole when it ends.
    QVarLengthArray<TextRun, 8> runs_;
    CharFormat format_;
    qsizetype nextBlockSize_;
    // Written through blockText_ only where no run's text lies yet.
    QString block_;
    char16_t* blockText_ = nullptr;
    qsizetype blockCapacity_ = 0; // units of the block, the last kept for a null
    qsizetype pendingStart_ = 0;
    qsizetype pendingEnd_ = 0;
};
