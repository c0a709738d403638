// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Connects every event of the main window's elements to its handler.
void WireMainWindow(Parlavox& p);
