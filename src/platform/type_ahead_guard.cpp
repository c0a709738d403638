// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "type_ahead_guard.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

TypeAheadGuard::TypeAheadGuard(QDialog& dialog)
    : dialog_(dialog) {
    delay_.setSingleShot(true);
    delay_.setInterval(Delay);
    connect(&delay_, &QTimer::timeout, this, &TypeAheadGuard::enable);
    // Disabled buttons refuse every way in: Return, Space, Escape, mnemonics and clicks.
    for (QPushButton* button : dialog_.findChildren<QPushButton*>()) {
        button->setEnabled(false);
        button->installEventFilter(this);
    }
    dialog_.installEventFilter(this);
}

bool TypeAheadGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        if (watched == &dialog_)
            delay_.start();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key held down since before the dialog appeared goes on repeating after the delay.
        return static_cast<QKeyEvent*>(event)->isAutoRepeat();
    default:
        return false;
    }
}

void TypeAheadGuard::enable() {
    for (QPushButton* button : dialog_.findChildren<QPushButton*>()) {
        button->setEnabled(true);
        if (button->isDefault())
            button->setFocus();
    }
}
