// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rich_document_builder.h"

#include <algorithm>
#include <iterator>

namespace {

// Large enough that a block costs little beside its text, small enough that a run kept after its
// document is gone keeps little else alive.
constexpr qsizetype BlockSize = 64 * 1024;

} // namespace

RichDocumentBuilder::RichDocumentBuilder(qsizetype expectedCharacters)
    : nextBlockSize_(std::clamp<qsizetype>(expectedCharacters + 1, 16, BlockSize)) {}

void RichDocumentBuilder::endParagraph() {
    flushRun();
    document_.paragraphs.append(RichParagraph{QList<TextRun>(std::make_move_iterator(runs_.begin()),
                                                             std::make_move_iterator(runs_.end())),
                                              format_});
    runs_.clear();
}

RichDocument RichDocumentBuilder::finish() {
    flushRun();
    if (!runs_.empty())
        endParagraph();
    return std::move(document_);
}

void RichDocumentBuilder::flushRun(CharFormat&& format) {
    const qsizetype length = pendingEnd_ - pendingStart_;
    if (length == 0)
        return;
    char16_t* const text = blockText_ + pendingStart_;
    text[length] = u'\0';
    pendingStart_ = pendingEnd_ = pendingEnd_ + 1;
    if (!runs_.empty() && runs_.back().format == format) {
        runs_.back().text.append(reinterpret_cast<const QChar*>(text), length);
        return;
    }
    QString::DataPointer& block = block_.data_ptr();
    block.d_ptr()->ref();
    runs_.push_back(
        TextRun{QString(QString::DataPointer(block.d_ptr(), text, length)), std::move(format)});
}

// The pending text moves along into the new block, so that a run's text stays in one piece; a run
// longer than a block gets one twice its length, so that a long run is copied a few times only.
void RichDocumentBuilder::newBlock(qsizetype count) {
    const qsizetype pending = pendingEnd_ - pendingStart_;
    const qsizetype size = std::max(nextBlockSize_, 2 * pending + count + 1);
    nextBlockSize_ = BlockSize;
    QString block(size, Qt::Uninitialized);
    char16_t* const text = reinterpret_cast<char16_t*>(block.data());
    std::copy_n(blockText_ + pendingStart_, pending, text);
    block_ = std::move(block);
    blockText_ = text;
    blockCapacity_ = size;
    pendingStart_ = 0;
    pendingEnd_ = pending;
}
