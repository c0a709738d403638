// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Connects every command row's menu item to what its click runs. Qt flips a checkable item's
// mark before it reports the click; the actions read the mark as the person saw it and decide
// it themselves, so it is put back first.
void WireMenuItems(Parlavox& p);
