// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The longest wait for a zero-delay timer while it runs: the longest the event loop went
// without answering.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

class StallWatch {
public:
    StallWatch() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longest = std::max(longest, since_.restart()); });
        since_.start();
        timer_.start();
    }
    qint64 longest = 0;

private:
    QTimer timer_;
    QElapsedTimer since_;
};
