// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Tools, Always on top: toggles AlwaysOnTop, applies it to the main window, shows it in the
// item's check mark and stores it.
void ToolsAlwaysOnTopClick(Parlavox& p);

// "/ALWAYSONTOP" and "/NOTALWAYSONTOP": AlwaysOnTop is preset so that the toggle reaches the
// state the command names.
void AlwaysOnTopCommand(Parlavox& p);
void NotAlwaysOnTopCommand(Parlavox& p);
