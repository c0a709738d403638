// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifier.h"

#include <QList>

class QWidget;

// Keeps what the program would show on the desktop; click() is the person clicking it.
class RecordingNotifier final : public Notifier {
public:
    void notify(const DesktopNotification& notification) override { shown.append(notification); }
    void withdraw() override { ++withdrawals; }
    void alert(QWidget& window) override { alerted.append(&window); }

    void click() { emit clicked(); }

    QList<DesktopNotification> shown;
    int withdrawals = 0;
    QList<QWidget*> alerted;
};
