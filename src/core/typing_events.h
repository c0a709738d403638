// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Connects the command box, the format toggles, the swatch and the typing items of the Format
// and Tools menus to their handlers.
void WireTypingEvents(Parlavox& p);
