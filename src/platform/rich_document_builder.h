#pragma once

#include "rich_text.h"

#include <string>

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

    void append(char16_t c) { pending_.push_back(c); }
    // Ends the paragraph; its mark takes the current format.
    void endParagraph();
    // A last paragraph without a mark of its own counts only when it holds characters.
    RichDocument finish();

private:
    void flushRun();

    RichDocument document_;
    RichParagraph paragraph_;
    CharFormat format_;
    std::u16string pending_;
};
