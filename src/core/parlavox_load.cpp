// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection/arrival_pump.h"
#include "core/command_table.h"
#include "core/startup.h"
#include "parlavox.h"
#include "platform/font_setup.h"
#include "platform/proportional_resizer.h"
#include "shell/frm_main.h"
#include "shell/main_window_events.h"

// The copy's load puts the program together: the window, the interpreter's commands, the events
// wired to the features and the start-up sequence.

void Parlavox::start() {
    load();
    if (ended_)
        return;
    frmMain_->freeSizer1->windowLoaded();
}

void Parlavox::load() {
    FontSetup::install();
    frmMain_ = std::make_unique<FrmMain>(menuItems());
    arrivalPump_ = std::make_unique<ArrivalPump>(*this, *frmMain_->sckControl);
    commandFor = findCommand;
    WireMainWindow(*this);
    MainWindowLoad(*this);
}
