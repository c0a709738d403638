// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrival_pump.h"

#include "connection/traffic_counters.h"
#include "connection/wire_protocol.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/yield.h"
#include "platform/code_page.h"
#include "platform/socket_control.h"
#include "platform/time_slices.h"
#include "shell/frm_main.h"

#include <algorithm>
#include <utility>

namespace {

// Long enough to show many short messages at once, short enough not to be noticed.
constexpr auto Slice = std::chrono::milliseconds(15);
// Some thirty pages of text a second: far more than anyone types or reads, a few percent of the
// window's time to show, and a dialogue that grows by no more than a megabyte or so a second.
constexpr qint64 ShownBytesPerSecond = 128 * 1024;
static_assert(ArrivalPump::ShownBurstBytes >= ShownBytesPerSecond);
// Decoding a message longer than this would hold the window for some milliseconds or more.
constexpr qsizetype DecodeAsideBytes = 1024 * 1024;

// Clears the flag however the slice ends, also when the copy ends inside it.
struct Running {
    bool& flag;
    ~Running() { flag = false; }
};

// ASCII is the same bytes in every code page: start-up, where the pump is made, need not build
// the Greek page's tables for it.
QByteArray identificationBytes(const Parlavox& p) {
    const QString& text = p.IdentificationText;
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? text.toLatin1() : CodePage::greek().encode(text);
}

} // namespace

ArrivalPump::ArrivalPump(Parlavox& p, SocketControl& socket)
    : p_(p)
    , socket_(socket)
    , source_{[&socket] { return socket.GetBytes(); }, [] { return Clock::now(); }}
    , buffer_(identificationBytes(p)) {
    quiet_.setSingleShot(true);
    next_.setSingleShot(true);
    next_.setInterval(0);
    paced_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &ArrivalPump::pump);
    connect(&next_, &QTimer::timeout, this, &ArrivalPump::pump);
    connect(&paced_, &QTimer::timeout, this, &ArrivalPump::pump);
    fillAllowance();
}

void ArrivalPump::setSource(Source source) {
    source_ = std::move(source);
    fillAllowance();
}

void ArrivalPump::dataArrived() {
    if (running_) {
        arrivedMeanwhile_ = true;
        return;
    }
    if (next_.isActive())
        return;
    pump();
}

void ArrivalPump::reset() {
    ++generation_;
    // The rest of a message being dropped goes with the connection; what it lost is still told.
    if (const qint64 dropped = buffer_.untoldDropped(); dropped > 0)
        tellDropped(dropped);
    // The identification text is built during start-up, after the first reset.
    buffer_ = ReceiveBuffer(identificationBytes(p_));
    quiet_.stop();
    next_.stop();
    paced_.stop();
    fillAllowance();
    arrivedMeanwhile_ = false;
    closing_ = nullptr;
}

void ArrivalPump::finishThen(std::function<void()> closing) {
    if (closing_)
        return;
    pull();
    if (buffer_.isEmpty() && !running_) {
        closing();
        return;
    }
    closing_ = std::move(closing);
    if (!running_)
        next_.start();
}

void ArrivalPump::pump() {
    if (running_ || p_.isEnded())
        return;
    // A long entry is going into the dialogue: the next one waits for it to be in whole.
    if (p_.dialogueGrowing) {
        next_.start(Slice);
        return;
    }
    const quint64 generation = generation_;
    {
        running_ = true;
        arrivedMeanwhile_ = false;
        const Running running{running_};
        RunHandler(p_, "209", Closing::Focus, [&] { handleSlice(generation); });
    }
    if (generation != generation_ || p_.isEnded())
        return;
    if (arrivedMeanwhile_ && !next_.isActive())
        next_.start();
    closeIfFinished(generation);
}

void ArrivalPump::handleSlice(quint64 generation) {
    const Clock::time_point sliceEnd = source_.now() + Slice;
    for (;;) {
        pull();
        // Dropping what is past a message's bound shows nothing: only showing waits its turn.
        if (!buffer_.isEmpty() && buffer_.untoldDropped() == 0 && !hasAllowance()) {
            waitForAllowance();
            return;
        }
        const std::optional<QByteArray> message =
            closing_ ? buffer_.takeRemainder() : buffer_.takeMessage(source_.now());
        if (message) {
            allowance_ -= message->size();
            const QString decoded = decode(*message);
            if (generation != generation_)
                return;
            HandleArrivedMessage(p_, socket_, decoded);
        } else if (const std::optional<qint64> dropped = buffer_.takeDropped()) {
            tellDropped(*dropped);
        } else {
            break;
        }
        if (generation != generation_)
            return;
        if (source_.now() >= sliceEnd) {
            next_.start();
            return;
        }
    }
    armQuietTimer();
}

// A long message is decoded on a thread of its own while the window goes on; the pump runs no
// slice meanwhile, so the messages after it wait their turn.
QString ArrivalPump::decode(const QByteArray& message) {
    if (message.size() <= DecodeAsideBytes)
        return CodePage::greek().decode(message);
    return *TimeSlices::onWorker<QString>([message] { return CodePage::greek().decode(message); },
                                          [this] {
                                              YieldToEvents(p_, QEventLoop::ExcludeUserInputEvents);
                                              return true;
                                          });
}

// Every arrival counts, control messages included, when it is taken from the socket.
void ArrivalPump::pull() {
    if (buffer_.size() >= buffer_.limits().documentBytes)
        return;
    if (buffer_.size() >= HeldAheadBytes && buffer_.headIsWhole())
        return;
    const QByteArray bytes = source_.bytes();
    if (bytes.isEmpty())
        return;
    TrafficCounter::add(*p_.frmMain().lblBytesReceived, bytes.size());
    buffer_.feed(bytes, source_.now());
}

void ArrivalPump::fillAllowance() {
    allowance_ = ShownBurstBytes;
    allowanceAt_ = source_.now();
}

bool ArrivalPump::hasAllowance() {
    const auto elapsed =
        std::chrono::floor<std::chrono::milliseconds>(source_.now() - allowanceAt_);
    if (elapsed.count() > 0) {
        allowanceAt_ += elapsed;
        allowance_ = std::min<qint64>(ShownBurstBytes,
                                      allowance_ + elapsed.count() * ShownBytesPerSecond / 1000);
    }
    return allowance_ > 0;
}

void ArrivalPump::waitForAllowance() {
    const qint64 wait = (1 - allowance_) * 1000 / ShownBytesPerSecond + 1;
    paced_.start(std::chrono::milliseconds(wait));
}

void ArrivalPump::armQuietTimer() {
    const std::optional<Clock::time_point> due = buffer_.dueAt();
    if (!due) {
        quiet_.stop();
        return;
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - source_.now());
    quiet_.start(std::max<std::chrono::milliseconds>(wait, std::chrono::milliseconds(0)));
}

void ArrivalPump::tellDropped(qint64 bytes) {
    RunHandler(p_, "209", Closing::Focus, [&] { HandleDroppedBytes(p_, bytes); });
}

void ArrivalPump::closeIfFinished(quint64 generation) {
    if (!closing_ || !buffer_.isEmpty() || next_.isActive() || paced_.isActive() ||
        generation != generation_)
        return;
    std::exchange(closing_, nullptr)();
}
