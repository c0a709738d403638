// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Parlavox;

// The main window's load: builds the shared state, resets the connection, reads the settings file
// and prepares the window before the person sees it.
void MainWindowLoad(Parlavox& p);

// The identification text that frames every control message between two copies.
QString BuildIdentificationText();
