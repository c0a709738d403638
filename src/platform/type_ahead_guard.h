// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QDialog;

// Keeps a dialog's buttons disabled for a moment after it appears, and lets no auto-repeated key
// reach it, so that a key typed, or held down, before the dialog could be seen answers nothing.
class TypeAheadGuard final : public QObject {
public:
    // Firefox's security.dialog_enable_delay (1000 ms) for the same purpose: time to notice a box
    // that came up under one's typing and to stop, yet short enough not to be in the way.
    static constexpr std::chrono::milliseconds Delay{1000};

    // Takes the buttons the dialog has now; it must outlive the guard.
    explicit TypeAheadGuard(QDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enable();

    QDialog& dialog_;
    QTimer delay_;
};
