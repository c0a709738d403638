// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's icon and emblem, drawn from its SVG (":/parlavox.svg" in the application's
// resources, the file installed as the scalable icon) so that they stay sharp at every size and
// screen scale. Qt draws SVG through its SVG plugins (Debian's libqt6svg6).
namespace ProgramIcon {
// For window icons: any size is drawn afresh from the SVG.
QIcon icon();
// For an emblem that a resizer scales with its window: enough pixels to scale down from, also
// on a screen at 200 % and in a window made larger than its design size. Drawn from the window's
// icon, whose engine keeps what it drew: the window system asks that icon for the same size.
QPixmap emblem(const QIcon& windowIcon);
} // namespace ProgramIcon
