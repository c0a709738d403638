// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_button.h"

#include <QMouseEvent>

// Lets QPushButton handle the release first, so slots connected directly to clicked run before
// mouseReleased is emitted.
CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent) {}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}
