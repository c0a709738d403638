// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_events.h"

#include "connection/connection_events.h"
#include "core/parlavox.h"
#include "core/typing_events.h"
#include "macros/macro_events.h"
#include "shell/frm_main.h"
#include "shell/menu_click.h"
#include "shell/window_events.h"

#include <QTimer>

// Hands the one Parlavox object to each subsystem's wiring in turn, and starts the window's timer
// last, so that it runs only once those connections are made.
void WireMainWindow(Parlavox& p) {
    FrmMain& f = p.frmMain();
    WireTypingEvents(p);
    WireConnectionEvents(p);
    WireMacroEvents(p);
    WireWindowEvents(p);
    WireMenuItems(p);
    f.tmrTimer->start();
}
