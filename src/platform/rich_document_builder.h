#pragma once

#include "rich_text.h"

#include <memory>

// Collects characters into runs and paragraphs as a reader finds them: characters of equal format
// join one run, so the document it gives holds no empty runs and no two adjacent runs of equal
// format.
class RichDocumentBuilder {
public:
    // The format of the characters appended from now on.
    void setFormat(const CharFormat& format) {
        if (format == format_)
            return;
        flushRun();
        format_ = format;
    }
    const CharFormat& format() const { return format_; }

    void append(char16_t c) {
        *reserve(1) = c;
        ++pendingSize_;
    }
    // Room for up to count characters at the end of the pending text; appended() then says how
    // many were written there. Lets a reader decode a stretch of text without a call per character.
    char16_t* reserve(qsizetype count) {
        if (pendingSize_ + count > pendingCapacity_)
            grow(pendingSize_ + count);
        return pending_.get() + pendingSize_;
    }
    void appended(qsizetype count) { pendingSize_ += count; }

    // Ends the paragraph; its mark takes the current format.
    void endParagraph();
    // A last paragraph without a mark of its own counts only when it holds characters.
    RichDocument finish();

private:
    void flushRun();
    void grow(qsizetype capacity);

    RichDocument document_;
    RichParagraph paragraph_;
    CharFormat format_;
    std::unique_ptr<char16_t[]> pending_;
    qsizetype pendingSize_ = 0;
    qsizetype pendingCapacity_ = 0;
};
