// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time_slices.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QEvent>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr qint64 SliceMs = 25;
// Some milliseconds of layout, so that a slice ends close to its time.
constexpr qint64 LayoutStep = 4096;

// Qt lays a shown document out by itself on a timer, in steps that double up to 200,000
// characters, several slices long; while the slices do that work, its timer waits.
class HeldTimers final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace

namespace TimeSlices {

bool runSlice(const std::function<bool()>& step) {
    QElapsedTimer slice;
    slice.start();
    while (step()) {
        if (slice.elapsed() >= SliceMs)
            return true;
    }
    return false;
}

bool layOut(QTextDocument& document, const std::function<bool(qint64, qint64)>& going) {
    QAbstractTextDocumentLayout* const layout = document.documentLayout();
    HeldTimers held;
    layout->installEventFilter(&held);
    const qint64 total = document.characterCount();
    qint64 done = 0;
    bool more = true;
    while (more) {
        if (!going(done, total))
            return false;
        more = runSlice([&] {
            done = std::min(done + LayoutStep, total);
            layout->blockBoundingRect(document.findBlock(int(done - 1)));
            return done < total;
        });
    }
    return true;
}

} // namespace TimeSlices
