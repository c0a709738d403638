// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <optional>

// Cuts the bytes a peer sends into whole messages by the formats' own boundaries, since TCP
// keeps no record boundaries: an RTF document ends at the brace that closes its first group, a
// greeting or nickname change at its NUL, an action message is the identification text, "M" and
// one RTF document. Bytes that cannot start one of these (a peer that is not this program) are
// handed over as they arrived, up to where one of the formats could begin. A message that never
// completes is handed over as received once it reaches its size bound or the peer has gone, so
// memory stays bounded and nothing waits forever; what a message loses past its bound is counted
// and told once its dropping ends. A greeting or foreign bytes are also handed over
// once the peer has been quiet for a while; an RTF document never is, since a network stall of
// any length can fall inside one and showing half of it would show its source.
class ReceiveBuffer {
public:
    using Clock = std::chrono::steady_clock;

    // A message past its bound is handed over cut at the bound and the rest of it is dropped as
    // it arrives: showing it would cost the window seconds for nothing anyone typed.
    struct Limits {
        // An RTF document (a chat or action message): a typed line with its formatting is a few
        // KiB, a long pasted text some tens; showing this much takes the window a few tenths of
        // a second.
        qsizetype documentBytes = 16 * 1024 * 1024;
        // A greeting or nickname change carries a nickname of at most 32 characters; anything
        // this long is no greeting and is handed over (and refused) without its NUL.
        qsizetype controlBytes = 4 * 1024;
        // Foreign bytes are shown in pieces of at most this many, so that a flood of them is
        // shown an entry at a time and the window answers between the slices of showing.
        qsizetype foreignBytes = 16 * 1024;
        // Two seconds without a byte: the rest of a greeting or of foreign bytes is not coming.
        std::chrono::milliseconds quietPeriod{2000};
    };

    explicit ReceiveBuffer(QByteArray identification);
    ReceiveBuffer(QByteArray identification, Limits limits);

    void feed(QByteArrayView bytes, Clock::time_point now);
    // The next whole message, or an unfinished one that is due; nullopt while one is awaited, and
    // also while takeDropped has a count to give, which belongs between two messages.
    std::optional<QByteArray> takeMessage(Clock::time_point now);
    // Whatever is held, the unfinished message as received (the peer has gone); an unfinished
    // greeting or nickname change is dropped.
    std::optional<QByteArray> takeRemainder();
    // How many bytes the message handed over last lost past its bound, once the rest of it is
    // gone: its end has arrived, a greeting's peer paused, or the peer has gone.
    std::optional<qint64> takeDropped();
    // The bytes dropped of the message cut last and not yet told, also while its rest is still
    // being dropped.
    qint64 untoldDropped() const { return discarding_ || droppedToTell_ ? dropped_ : 0; }
    // When the unfinished message at the head is handed over if nothing more arrives; nullopt for
    // a document, which waits for its end.
    std::optional<Clock::time_point> dueAt() const;

    // Whether the message at the head has all its bytes (and may be taken once it is its turn).
    bool headIsWhole();

    qsizetype size() const { return data_.size() - head_; }
    bool isEmpty() const { return size() == 0; }
    const Limits& limits() const { return limits_; }
    void clear();

private:
    enum class Format { Unknown, Raw, Control, Document };
    enum class Mode : std::uint8_t { Text, Backslash, Word, Parameter, Binary };

    struct Cut {
        std::optional<qsizetype> end; // one past the message's last byte, once it is whole
        qsizetype bound = 0;          // the most a message may hold, whole or not
    };

    std::optional<QByteArray> take(Clock::time_point now, bool unfinishedIsDue);
    std::optional<QByteArray> takeUnfinished();
    bool headIsDocument() const;
    QByteArray takeOversized(const Cut& cut);
    void dropAll();
    void endDropping();
    void skipLineEnds();
    Cut findEnd();
    void classify();
    qsizetype nextFormatStart(qsizetype limit) const;
    std::optional<qsizetype> scanControl();
    std::optional<qsizetype> scanDocument();
    void endWord(char delimiter, bool& reprocess);
    QByteArray takeWhole(qsizetype end);
    QByteArray takeUpTo(qsizetype end);
    void restartScan();

    QByteArray identification_;
    Limits limits_;
    QByteArray data_;
    qsizetype head_ = 0;
    Clock::time_point lastArrival_{};
    // The rest of an oversized message is being dropped; the scan goes on to find its end.
    bool discarding_ = false;
    // The bytes dropped of the message cut last; told once its dropping has ended.
    qint64 dropped_ = 0;
    bool droppedToTell_ = false;
    // An RTF writer ends its document with CR LF, which carries nothing: whenever those bytes
    // arrive, they are dropped with the document before them.
    bool afterDocument_ = false;

    Format format_ = Format::Unknown;
    qsizetype scanned_ = 0; // how far the message has been scanned, from data_'s start
    Mode mode_ = Mode::Text;
    qint64 depth_ = 0;
    int wordLength_ = 0;
    bool wordIsBin_ = false;
    bool negative_ = false;
    qint64 parameter_ = 0;
    qint64 binaryLeft_ = 0;
};
