#include "rich_document_builder.h"

#include <algorithm>
#include <cstring>

void RichDocumentBuilder::endParagraph() {
    flushRun();
    paragraph_.markFormat = format_;
    document_.paragraphs.append(std::move(paragraph_));
    paragraph_ = RichParagraph{};
}

RichDocument RichDocumentBuilder::finish() {
    flushRun();
    if (!paragraph_.runs.isEmpty())
        endParagraph();
    return std::move(document_);
}

void RichDocumentBuilder::flushRun() {
    if (pendingSize_ == 0)
        return;
    QString text(reinterpret_cast<const QChar*>(pending_.get()), pendingSize_);
    pendingSize_ = 0;
    if (!paragraph_.runs.isEmpty() && paragraph_.runs.back().format == format_) {
        paragraph_.runs.back().text += text;
        return;
    }
    paragraph_.runs.append(TextRun{std::move(text), format_});
}

void RichDocumentBuilder::grow(qsizetype capacity) {
    const qsizetype newCapacity = std::max({capacity, pendingCapacity_ * 2, qsizetype(256)});
    std::unique_ptr<char16_t[]> grown(new char16_t[std::size_t(newCapacity)]);
    if (pendingSize_ > 0)
        std::memcpy(grown.get(), pending_.get(), std::size_t(pendingSize_) * sizeof(char16_t));
    pending_ = std::move(grown);
    pendingCapacity_ = newCapacity;
}
