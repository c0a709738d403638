// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_icon.h"

#include <QSize>

namespace ProgramIcon {

// SVG alone: an icon that also held a bitmap would offer the window system that bitmap's size
// only, where a scalable one is asked for each size it shows.
QIcon icon() {
    return QIcon(QStringLiteral(":/parlavox.svg"));
}

QPixmap emblem(const QIcon& windowIcon) {
    return windowIcon.pixmap(QSize(128, 128));
}

} // namespace ProgramIcon
