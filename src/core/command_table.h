// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/command.h"
#include "shell/main_window_design.h"

#include <QString>

#include <vector>

class Parlavox;

// One command as the person reaches it: its menu item and the keywords that do what the item
// does (a checkable item has one keyword that sets its mark and one that clears it).
struct CommandRow {
    MainWindowDesign::MenuItem menu{nullptr, {}, 0, false}; // a null name: no menu item
    bool afterSeparator = false;                            // the item opens a group of its menu
    // What a click runs, the item's mark as the person saw it; null: the keyword's procedure
    // with the bare English keyword as its command line.
    CommandAction click = nullptr;
    std::vector<Command> keywords;
};

// Every command, in menu order.
const std::vector<CommandRow>& commandRows();
// The keyword row whose English or Greek keyword is exactly this upper-cased first word; null
// for none.
const Command* findCommand(const QString& keyword);
// The menu titles with the rows' items under them, each under the title its name begins with.
const std::vector<MainWindowDesign::MenuItem>& menuItems();
// Runs what a click on the row's menu item does.
void RunMenuItem(Parlavox& p, const CommandRow& row);
