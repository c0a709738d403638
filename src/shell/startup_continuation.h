// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Runs once the main window has been loaded: shows it, applies the typing format, puts the focus
// in the command box and asks for the log and macros folders when they are needed and unusable.
void ContinueStartup(Parlavox& p);
