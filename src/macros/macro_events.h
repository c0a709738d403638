// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Gives the copy its macro editor, which the Tools menu and the command keywords open.
void WireMacroEvents(Parlavox& p);
