// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "always_on_top.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "shell/frm_main.h"
#include "shell/window_order.h"

#include <QAction>

// Flips the always-on-top state and brings the window, the check mark and the stored setting into
// line with it. The two commands first set the flag to the opposite of what they want and then run
// the same toggle: AlwaysOnTopCommand goes from false to true, so the state is applied and stored
// even if it was on already.
void ToolsAlwaysOnTopClick(Parlavox& p) {
    RunHandler(p, "243", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        p.AlwaysOnTop = !p.AlwaysOnTop;
        SetAlwaysOnTop(f, p.AlwaysOnTop);
        f.mnuToolsAlwaysOnTop->setChecked(p.AlwaysOnTop);
        Settings::write(p, Settings::AlwaysOnTop, Settings::fromBoolean(p.AlwaysOnTop));
    });
}

void AlwaysOnTopCommand(Parlavox& p) {
    p.AlwaysOnTop = false;
    ToolsAlwaysOnTopClick(p);
}

void NotAlwaysOnTopCommand(Parlavox& p) {
    p.AlwaysOnTop = true;
    ToolsAlwaysOnTopClick(p);
}
