#include "rich_document_builder.h"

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
    if (pending_.empty())
        return;
    QString text(reinterpret_cast<const QChar*>(pending_.data()), qsizetype(pending_.size()));
    pending_.clear();
    if (!paragraph_.runs.isEmpty() && paragraph_.runs.back().format == format_) {
        paragraph_.runs.back().text += text;
        return;
    }
    paragraph_.runs.append(TextRun{std::move(text), format_});
}
