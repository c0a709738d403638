// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "back_colors.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "platform/common_dialogs.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

namespace {

// Lets the person pick a back colour for one text box and stores it under that box's settings key.
// The two actions differ only in the location, box and key they pass to the shared function, which
// does its work inside RunHandler.
void chooseBackColor(Parlavox& p, const char* location, RichTextBox& box,
                     const Settings::Key& key) {
    RunHandler(p, location, Closing::Focus, [&] {
        const std::optional<OleColor> chosen = p.dialogs().chooseColor(box.BackColor());
        // Without a chosen colour neither the box nor the stored setting changes.
        if (!chosen)
            return;
        box.setBackColor(*chosen);
        Settings::write(p, key, Settings::fromColor(*chosen));
    });
}

} // namespace

void CommandsBackColorAction(Parlavox& p) {
    chooseBackColor(p, "222", *p.frmMain().rtbCommands, Settings::CommandsBackColor);
}

void DialogueBackColorAction(Parlavox& p) {
    chooseBackColor(p, "223", *p.frmMain().rtbData, Settings::DialogueBackColor);
}
