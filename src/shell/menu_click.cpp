// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu_click.h"

#include "core/command_table.h"
#include "core/parlavox.h"
#include "shell/frm_main.h"

#include <QAction>

// Walks the command rows, finds each named item in the window and ties its click to RunMenuItem;
// the handler keeps a reference to its row, so the command table must outlive the connections.
void WireMenuItems(Parlavox& p) {
    for (const CommandRow& row : commandRows()) {
        if (!row.menu.name)
            continue;
        auto* item = p.frmMain().findChild<QAction*>(QLatin1String(row.menu.name));
        QObject::connect(item, &QAction::triggered, &p, [&p, item, &row](bool checked) {
            if (item->isCheckable())
                item->setChecked(!checked);
            RunMenuItem(p, row);
        });
    }
}
