// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Connects the main window's start-up continuation, context help, Always on top, Help menu,
// About box openings, Exit item and close request to their handlers.
void WireWindowEvents(Parlavox& p);
