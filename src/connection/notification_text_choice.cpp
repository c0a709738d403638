// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notification_text_choice.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "shell/frm_main.h"

#include <QAction>

// The flag is negated in memory first and the result copied to the check mark and the settings, so
// the three agree; the menu item's own check state is not read here.
void ToolsNotificationTextClick(Parlavox& p) {
    RunHandler(p, "274", Closing::Focus, [&] {
        p.ShowNotificationText = !p.ShowNotificationText;
        p.frmMain().mnuToolsNotificationText->setChecked(p.ShowNotificationText);
        Settings::write(p, Settings::NotificationText,
                        Settings::fromBoolean(p.ShowNotificationText));
    });
}

void NotificationTextCommand(Parlavox& p) {
    p.ShowNotificationText = false;
    ToolsNotificationTextClick(p);
}

void NotNotificationTextCommand(Parlavox& p) {
    // If the flag was already off, it goes true and back to false: the state stays, and the
    // setting is written again.
    p.ShowNotificationText = true;
    ToolsNotificationTextClick(p);
}
