// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_mapping_choice.h"

#include "connection/port_mapping.h"
#include "connection/status_lines.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "platform/label.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

#include <QAction>

// Derives the new state from the check mark and then brings a running wait into line with it.
// Switched on, the port of a listening wait is opened at once; otherwise MapPort simply waits to
// be read when the next wait starts.
void TogglePortMapping(Parlavox& p) {
    RunHandler(p, "255", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        p.MapPort = !f.mnuCommPortMapping->isChecked();
        f.mnuCommPortMapping->setChecked(p.MapPort);
        Settings::write(p, Settings::PortMapping, Settings::fromBoolean(p.MapPort));
        const bool listening = p.IsWaiting && f.sckControl->State() == SocketControl::sckListening;
        if (p.MapPort) {
            if (listening)
                p.portMapping().open(p.LocalPort);
            return;
        }
        // Not tied to listening: a mapping that has lasted into a chat is removed as well.
        p.portMapping().close();
        // The router's answer no longer stands for the wait.
        if (listening)
            f.lblStatus->setText(StatusLine::forWaitStarted(p));
    });
}
