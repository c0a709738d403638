// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Designs are drawn in twips (1/1440 inch); on screen they become pixels at the resolution of
// the screen the widget is on.
int twipsToPixels(const QWidget& widget, int twips);
