// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "receive_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr QByteArrayView RtfStart("{\\rtf");
// \binN with a parameter past any bound only has to keep the document unfinished.
constexpr qint64 LargestParameter = qint64(1) << 40;
// Consumed bytes are dropped from the front once they are both many and most of the buffer.
constexpr qsizetype CompactAfter = 64 * 1024;

enum class Prefix { Mismatch, Partial, Whole };

// Whether the bytes start with `whole`, or could once more of them have arrived.
Prefix matchPrefix(QByteArrayView bytes, QByteArrayView whole) {
    const qsizetype compared = std::min(bytes.size(), whole.size());
    if (bytes.first(compared) != whole.first(compared))
        return Prefix::Mismatch;
    return compared == whole.size() ? Prefix::Whole : Prefix::Partial;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

ReceiveBuffer::ReceiveBuffer(QByteArray identification)
    : ReceiveBuffer(std::move(identification), Limits{}) {}

ReceiveBuffer::ReceiveBuffer(QByteArray identification, Limits limits)
    : identification_(std::move(identification))
    , limits_(limits) {}

void ReceiveBuffer::feed(QByteArrayView bytes, Clock::time_point now) {
    if (bytes.isEmpty())
        return;
    // After a quiet period, new bytes no longer belong to an oversized greeting; a document's
    // rest is dropped up to its own end, however long the peer pauses inside it.
    if (discarding_ && format_ != Format::Document && now - lastArrival_ >= limits_.quietPeriod) {
        endDropping();
        restartScan();
    }
    data_.append(bytes);
    lastArrival_ = now;
}

std::optional<QByteArray> ReceiveBuffer::takeMessage(Clock::time_point now) {
    return take(now, false);
}

std::optional<QByteArray> ReceiveBuffer::takeRemainder() {
    return take(Clock::time_point{}, true);
}

std::optional<qint64> ReceiveBuffer::takeDropped() {
    if (!droppedToTell_)
        return std::nullopt;
    droppedToTell_ = false;
    return std::exchange(dropped_, 0);
}

std::optional<QByteArray> ReceiveBuffer::take(Clock::time_point now, bool unfinishedIsDue) {
    for (;;) {
        if (droppedToTell_)
            return std::nullopt;
        skipLineEnds();
        if (isEmpty()) {
            // The peer has gone: nothing more of the message being dropped is coming.
            if (discarding_ && unfinishedIsDue)
                endDropping();
            return std::nullopt;
        }
        const Cut cut = findEnd();
        if (discarding_) {
            if (!cut.end) {
                dropped_ += size();
                dropAll();
                continue;
            }
            dropped_ += *cut.end - head_;
            endDropping();
            afterDocument_ = format_ == Format::Document;
            head_ = *cut.end;
            restartScan();
            continue;
        }
        if (cut.end && *cut.end - head_ <= cut.bound)
            return takeWhole(*cut.end);
        if (cut.end || size() >= cut.bound)
            return takeOversized(cut);
        if (unfinishedIsDue)
            return takeUnfinished();
        if (!headIsDocument() && now - lastArrival_ >= limits_.quietPeriod)
            return takeUpTo(data_.size());
        return std::nullopt;
    }
}

bool ReceiveBuffer::headIsWhole() {
    if (discarding_)
        return false;
    skipLineEnds();
    return !isEmpty() && findEnd().end.has_value();
}

// A greeting or nickname change the peer left unfinished has no nickname to cut out: it goes
// with the connection. Anything else is handed over as received.
std::optional<QByteArray> ReceiveBuffer::takeUnfinished() {
    if (format_ != Format::Control)
        return takeUpTo(data_.size());
    head_ = data_.size();
    restartScan();
    return std::nullopt;
}

// Whether the message at the head is, or can still only become, an RTF document (a chat or
// action message); partial identification text could still be a greeting.
bool ReceiveBuffer::headIsDocument() const {
    if (format_ != Format::Unknown)
        return format_ == Format::Document;
    const QByteArrayView held(data_.constData() + head_, size());
    qsizetype documentStart = 0;
    if (matchPrefix(held, identification_) != Prefix::Mismatch) {
        if (held.size() <= identification_.size() || held.at(identification_.size()) != 'M')
            return false;
        documentStart = identification_.size() + 1;
    }
    return matchPrefix(held.sliced(documentStart), RtfStart) != Prefix::Mismatch;
}

QByteArray ReceiveBuffer::takeOversized(const Cut& cut) {
    QByteArray message = data_.mid(head_, cut.bound);
    if (cut.end) {
        dropped_ = *cut.end - head_ - cut.bound;
        droppedToTell_ = true;
        afterDocument_ = format_ == Format::Document;
        head_ = *cut.end;
        restartScan();
        return message;
    }
    discarding_ = true;
    dropped_ = size() - cut.bound;
    dropAll();
    return message;
}

// Keeps the scan's state: only the bytes already scanned go.
void ReceiveBuffer::dropAll() {
    data_.clear();
    head_ = 0;
    scanned_ = 0;
}

void ReceiveBuffer::endDropping() {
    discarding_ = false;
    droppedToTell_ = dropped_ > 0;
}

std::optional<ReceiveBuffer::Clock::time_point> ReceiveBuffer::dueAt() const {
    if (isEmpty() || discarding_ || headIsDocument())
        return std::nullopt;
    return lastArrival_ + limits_.quietPeriod;
}

void ReceiveBuffer::clear() {
    data_.clear();
    head_ = 0;
    afterDocument_ = false;
    discarding_ = false;
    dropped_ = 0;
    droppedToTell_ = false;
    restartScan();
}

void ReceiveBuffer::skipLineEnds() {
    if (!afterDocument_ || format_ != Format::Unknown)
        return;
    while (head_ < data_.size() && isLineEnd(data_.at(head_)))
        ++head_;
    if (head_ < data_.size())
        afterDocument_ = false;
    restartScan();
}

ReceiveBuffer::Cut ReceiveBuffer::findEnd() {
    if (format_ == Format::Unknown)
        classify();
    switch (format_) {
    case Format::Unknown:
        return {std::nullopt, limits_.controlBytes};
    case Format::Raw:
        return {nextFormatStart(head_ + std::min(size(), limits_.foreignBytes)),
                limits_.foreignBytes};
    case Format::Control:
        return {scanControl(), limits_.controlBytes};
    case Format::Document:
        return {scanDocument(), limits_.documentBytes};
    }
    return {std::nullopt, limits_.controlBytes};
}

void ReceiveBuffer::classify() {
    const QByteArrayView held(data_.constData() + head_, size());
    qsizetype documentStart = head_;
    switch (matchPrefix(held, identification_)) {
    case Prefix::Partial:
        return;
    case Prefix::Whole: {
        if (held.size() == identification_.size())
            return;
        const char kind = held.at(identification_.size());
        const qsizetype body = head_ + identification_.size() + 1;
        if (kind == 'S' || kind == 'C' || kind == 'N') {
            format_ = Format::Control;
            scanned_ = body;
            return;
        }
        if (kind != 'M') {
            format_ = Format::Raw;
            return;
        }
        documentStart = body;
        break;
    }
    case Prefix::Mismatch:
        break;
    }
    const QByteArrayView document(data_.constData() + documentStart, data_.size() - documentStart);
    switch (matchPrefix(document, RtfStart)) {
    case Prefix::Partial:
        return;
    case Prefix::Whole:
        format_ = Format::Document;
        scanned_ = documentStart;
        return;
    case Prefix::Mismatch:
        format_ = Format::Raw;
        return;
    }
}

// Foreign bytes run up to where one of the formats could start, so that a message that follows
// them in the same arrival is still whole.
qsizetype ReceiveBuffer::nextFormatStart(qsizetype limit) const {
    const char* bytes = data_.constData();
    for (qsizetype at = head_ + 1; at < limit; ++at) {
        const char c = bytes[at];
        if (c != identification_.front() && c != RtfStart.front())
            continue;
        const QByteArrayView rest(bytes + at, data_.size() - at);
        if (matchPrefix(rest, identification_) != Prefix::Mismatch ||
            matchPrefix(rest, RtfStart) != Prefix::Mismatch)
            return at;
    }
    return limit;
}

std::optional<qsizetype> ReceiveBuffer::scanControl() {
    const char* bytes = data_.constData();
    const void* nul = std::memchr(bytes + scanned_, '\0', std::size_t(data_.size() - scanned_));
    if (!nul) {
        scanned_ = data_.size();
        return std::nullopt;
    }
    return static_cast<const char*>(nul) - bytes + 1;
}

// Counts group depth in one pass that survives partial arrivals; escaped braces and the bytes
// of \bin do not count.
std::optional<qsizetype> ReceiveBuffer::scanDocument() {
    const char* bytes = data_.constData();
    const qsizetype end = data_.size();
    qsizetype i = scanned_;
    while (i < end) {
        const char c = bytes[i];
        bool reprocess = false;
        switch (mode_) {
        case Mode::Text:
            if (c == '{') {
                ++depth_;
            } else if (c == '}') {
                if (--depth_ == 0)
                    return i + 1;
            } else if (c == '\\') {
                mode_ = Mode::Backslash;
            }
            break;
        case Mode::Backslash:
            if (isLetter(c)) {
                mode_ = Mode::Word;
                wordLength_ = 1;
                wordIsBin_ = c == 'b';
                negative_ = false;
                parameter_ = 0;
            } else {
                mode_ = Mode::Text; // a control symbol: \{ \} \\ \' ...
            }
            break;
        case Mode::Word:
            if (isLetter(c)) {
                ++wordLength_;
                wordIsBin_ = wordIsBin_ && wordLength_ <= 3 && c == "bin"[wordLength_ - 1];
            } else if (c == '-' || isDigit(c)) {
                mode_ = Mode::Parameter;
                negative_ = c == '-';
                parameter_ = negative_ ? 0 : c - '0';
            } else {
                endWord(c, reprocess);
            }
            break;
        case Mode::Parameter:
            if (isDigit(c))
                parameter_ = std::min(parameter_ * 10 + (c - '0'), LargestParameter);
            else
                endWord(c, reprocess);
            break;
        case Mode::Binary: {
            const qsizetype skipped = qsizetype(std::min<qint64>(binaryLeft_, end - i));
            binaryLeft_ -= skipped;
            i += skipped;
            if (binaryLeft_ == 0)
                mode_ = Mode::Text;
            continue;
        }
        }
        if (!reprocess)
            ++i;
    }
    scanned_ = end;
    return std::nullopt;
}

// A space after a control word is its delimiter; any other byte is read on its own, and after
// \binN it is the first of the N raw bytes.
void ReceiveBuffer::endWord(char delimiter, bool& reprocess) {
    const bool bin = wordIsBin_ && wordLength_ == 3;
    binaryLeft_ = bin && !negative_ ? parameter_ : 0;
    mode_ = binaryLeft_ > 0 ? Mode::Binary : Mode::Text;
    reprocess = delimiter != ' ';
}

QByteArray ReceiveBuffer::takeWhole(qsizetype end) {
    afterDocument_ = format_ == Format::Document;
    return takeUpTo(end);
}

QByteArray ReceiveBuffer::takeUpTo(qsizetype end) {
    QByteArray message = data_.mid(head_, end - head_);
    head_ = end;
    restartScan();
    return message;
}

void ReceiveBuffer::restartScan() {
    if (head_ == data_.size()) {
        data_.clear();
        head_ = 0;
    } else if (head_ >= CompactAfter && head_ * 2 >= data_.size()) {
        data_.remove(0, head_);
        head_ = 0;
    }
    format_ = Format::Unknown;
    scanned_ = head_;
    mode_ = Mode::Text;
    depth_ = 0;
    wordLength_ = 0;
    wordIsBin_ = false;
    negative_ = false;
    parameter_ = 0;
    binaryLeft_ = 0;
}
