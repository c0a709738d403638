// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <atomic>
#include <thread>

// A FIFO made for a test and watched from a thread of its own: whoever opens it for reading is
// counted and gets the end of file at once, and whoever opens it for writing is let through to a
// write that fails, so that a program that would wait on it for ever fails the test instead of
// hanging it.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path);
    ~WatchedFifo();
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    bool made() const { return made_; }
    int timesOpened() const { return opened_; }

private:
    void watch(const QByteArray& path);

    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> opened_{0};
    std::thread watcher_;
};
