// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class Parlavox;
class QMenu;

// What's This: a release of any button but the left one over an element shows the element's
// topic from the help file of the interface language.
void ShowWhatsThis(Parlavox& p, int helpNumber, Qt::MouseButton button);

// Help, Detailed: the help file of the interface language at its contents.
void HelpDetailedClick(Parlavox& p);

// F1 while the menu is open shows the topic of its highlighted item, or of the menu itself.
void WatchMenuHelpKey(Parlavox& p, QMenu& menu);
