// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stamps.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "shell/frm_main.h"

#include <QAction>

namespace {

// Formats the date and time stamps and switches them on and off. Both switches go through
// toggleStamp, which takes the new state from the menu item's check mark, not from the variable,
// then sets both alike before storing it. A failure on the way is reported under the given
// location code.
void toggleStamp(Parlavox& p, const char* location, QAction& item, bool& stamp,
                 const Settings::Key& key) {
    RunHandler(p, location, Closing::Focus, [&] {
        stamp = !item.isChecked();
        item.setChecked(stamp);
        Settings::write(p, key, Settings::fromBoolean(stamp));
    });
}

} // namespace

QString DateStamp(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeStamp(const QDateTime& now) {
    // HH counts 24 hours, so five past two in the afternoon starts with 14:05.
    return now.toString(QStringLiteral("HH:mm:ss"));
}

void ToggleDateStamp(Parlavox& p) {
    toggleStamp(p, "233", *p.frmMain().mnuToolsDate, p.UseDateStamp, Settings::DateStamp);
}

void ToggleTimeStamp(Parlavox& p) {
    toggleStamp(p, "234", *p.frmMain().mnuToolsTime, p.UseTimeStamp, Settings::TimeStamp);
}
