// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "twips.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

// Scales by the screen's vertical logical DPI, or 96 without a screen, and rounds to the nearest
// pixel: 240 twips at 96 give 16.
int twipsToPixels(const QWidget& widget, int twips) {
    const QScreen* screen = widget.screen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return int(std::lround(twips * dpi / 1440.0));
}
