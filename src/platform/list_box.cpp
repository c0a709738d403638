// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "list_box.h"

#include <QKeyEvent>

// Takes over an unmodified Up or Down only while nothing is selected and the list has rows; other
// key presses go to QListWidget.
void ListBox::keyPressEvent(QKeyEvent* event) {
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty() && count() > 0) {
        setCurrentRow(0);
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
