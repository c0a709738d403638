// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "watched_fifo.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

WatchedFifo::WatchedFifo(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    made_ = ::mkfifo(name.constData(), 0644) == 0;
    if (made_)
        watcher_ = std::thread([this, name] { watch(name); });
}

WatchedFifo::~WatchedFifo() {
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
}

// Opening the writing end without blocking succeeds only while a reader holds the other end
// (or waits in its open); closing it at once gives that reader the end of file. Opening the
// reading end a moment releases a writer waiting in its open, whose first write then fails.
void WatchedFifo::watch(const QByteArray& path) {
    while (!stop_) {
        const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ++opened_;
            ::close(writer);
        }
        const int reader = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (reader >= 0)
            ::close(reader);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
