// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The design fonts "Tahoma" and "Arial" are rarely installed on a Linux desktop. This makes them
// draw with real glyphs (Greek included) while every font keeps the family name it was given, so
// the program still reports and stores "Tahoma". Runs once per process; later calls do nothing.
namespace FontSetup {
void install();
} // namespace FontSetup
