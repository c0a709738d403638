// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Communication, Open the port on the router: turns MapPort over from the item's check mark,
// shows it there and stores it. A wait in progress asks the router at once, or stops asking.
void TogglePortMapping(Parlavox& p);
