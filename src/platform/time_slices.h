// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <future>
#include <optional>

class QTextDocument;

// Long work on the window's thread goes in slices of a few tens of milliseconds, `going` between
// them: it lets the window paint and answer, and says whether to go on. It runs once before the
// first slice of each stage, so that a stage shorter than a slice can be cancelled too.
namespace TimeSlices {

// Calls step until it answers false (nothing left) or a slice's time is used; true while work is
// left.
bool runSlice(const std::function<bool()>& step);

// Runs work on a thread of its own, going running every few milliseconds meanwhile. Nothing when
// going answered false; the work has ended even then, as it cannot be stopped halfway.
template <typename Result>
std::optional<Result> onWorker(std::function<Result()> work, const std::function<bool()>& going) {
    std::future<Result> result = std::async(std::launch::async, std::move(work));
    bool wanted = true;
    do {
        wanted = going() && wanted;
    } while (result.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
    if (!wanted)
        return std::nullopt;
    return result.get();
}

// Lets go of a value on a thread of its own, going running meanwhile: a value of many parts takes
// about as long to free as to build.
template <typename Value> void freeOnWorker(Value value, const std::function<bool()>& going) {
    onWorker<bool>(
        [held = std::move(value)]() mutable {
            held = Value();
            return true;
        },
        going);
}

// Lays a document shown in a text edit out to its end, going getting the characters laid out so
// far and in all. False when going answered false, the rest not laid out.
bool layOut(QTextDocument& document, const std::function<bool(qint64, qint64)>& going);

} // namespace TimeSlices
