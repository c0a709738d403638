// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_order.h"

#include <QWidget>
#include <QWindow>

namespace {

void setBand(QWidget& window, bool onTop) {
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    QWindow* native = window.windowHandle();
    if (!native) {
        // Not shown yet: the flag takes effect when the window is first shown.
        window.setWindowFlags(flags);
        return;
    }
    // QWidget::setWindowFlags would hide the window and show it again, moving and activating
    // it; the window system is told the new band directly instead.
    window.overrideWindowFlags(flags);
    native->setFlags(flags);
}

} // namespace

void SetAlwaysOnTop(QWidget& window, bool onTop) {
    setBand(window, onTop);
    // The window's own plain windows (the help) would otherwise open beneath it.
    for (QWidget* owned : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (owned->windowType() == Qt::Window)
            setBand(*owned, onTop);
    }
}
