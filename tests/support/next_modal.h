// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Plays the person in front of the next modal window of type T: as soon as one is shown, the
// step reads it and closes it. A modal window still open at the deadline is rejected, so that a
// faulty dialog fails the test instead of hanging it.
template <typename T> class NextModal {
public:
    explicit NextModal(std::function<void(T&)> step)
        : step_(std::move(step)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { act(); });
        poll_.start(10);
        deadline_.setSingleShot(true);
        deadline_.start(10000);
    }

    bool done() const { return done_; }

private:
    void act() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!deadline_.isActive()) {
            poll_.stop();
            if (modal)
                QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
            return;
        }
        auto* window = qobject_cast<T*>(modal);
        if (!window || !window->isVisible())
            return;
        poll_.stop();
        done_ = true;
        step_(*window);
    }

    std::function<void(T&)> step_;
    QTimer poll_;
    QTimer deadline_;
    bool done_ = false;
};
