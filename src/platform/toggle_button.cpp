// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "toggle_button.h"

#include <QMouseEvent>

// A checkable button that a click leaves without focus; on a release QPushButton acts first, so
// listeners to mouseReleased already find the new checked state.
ToggleButton::ToggleButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void ToggleButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}
