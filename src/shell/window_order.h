// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Keeps the window, and the plain windows it owns, above all ordinary windows (or returns them
// among them) without moving, resizing or activating them.
void SetAlwaysOnTop(QWidget& window, bool onTop);
