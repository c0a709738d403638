// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Shows every fixed text of the main window in the language of IsGreek, marks the language in
// the Tools menu, selects the help file and the Qt dialogs' texts of that language and stores
// the choice.
void ApplyLanguage(Parlavox& p);
