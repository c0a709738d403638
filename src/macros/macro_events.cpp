// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_events.h"

#include "core/parlavox.h"
#include "macros/frm_macros.h"

void WireMacroEvents(Parlavox& p) {
    p.runMacroEditor = OpenMacroEditor;
}
