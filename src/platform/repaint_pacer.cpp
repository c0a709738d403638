// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repaint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Used when there is no screen or it reports 1 Hz or less; a frame then lasts 16 ms.
constexpr double UsualRefreshRate = 60.0;

} // namespace

RepaintPacer::RepaintPacer(QWidget& window)
    : QObject(&window)
    , window_(window) {
    held_.setSingleShot(true);
    held_.setTimerType(Qt::PreciseTimer);
    connect(&held_, &QTimer::timeout, this, &RepaintPacer::paintHeld);
    window.installEventFilter(this);
}

int RepaintPacer::frameMs() const {
    const QScreen* screen = window_.screen();
    const double rate =
        screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : UsualRefreshRate;
    return std::max(1, int(1000.0 / rate));
}

bool RepaintPacer::eventFilter(QObject* watched, QEvent* event) {
    // The flag lets through the request paintHeld() sends, which passes this same filter and would
    // otherwise be judged again.
    if (watched != &window_ || event->type() != QEvent::UpdateRequest || paintingHeld_)
        return false;
    // The repaint already waiting covers this request too.
    if (held_.isActive())
        return true;
    // Before the first paint the timer is invalid; counting a full frame lets that paint through
    // at once.
    const qint64 since = sincePaint_.isValid() ? sincePaint_.elapsed() : frameMs();
    if (since >= frameMs()) {
        sincePaint_.start();
        return false;
    }
    // The window keeps what is dirty and asks for no further repaint until this one is done.
    held_.start(int(frameMs() - since));
    return true;
}

void RepaintPacer::paintHeld() {
    // Restarted before painting, so the next frame is measured from this paint's start.
    sincePaint_.start();
    paintingHeld_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &request);
    paintingHeld_ = false;
}
