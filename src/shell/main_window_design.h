// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ole_color.h"

#include <QKeySequence>
#include <QString>

#include <optional>
#include <vector>

class FrmMain;
class QAction;
class QMenu;

// The main window as designed: client area, elements and menu bar, in twips.
namespace MainWindowDesign {

inline constexpr int ClientWidth = 9384;
inline constexpr int ClientHeight = 6504;

struct Element {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    std::optional<OleColor> backColor; // none: the platform's or the element's own
    int tabIndex;                      // -1: not a tab stop
    int helpNumber;                    // What's This topic
};

// Menu titles and items in menu order; a null name is a separator.
struct MenuItem {
    const char* name;
    QKeySequence shortcut;
    int helpNumber;
    bool checkable;
    QAction* FrmMain::*element = nullptr; // the window's member that holds the item, if any
};

// The menu bar's titles in order; every item sits under the title its name begins with.
struct MenuTitle {
    const char* name;
    int helpNumber;
    QMenu* FrmMain::*element;
};

const std::vector<Element>& elements();
const Element& element(const QString& name);
const std::vector<MenuTitle>& menuTitles();

} // namespace MainWindowDesign
