// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// The command box's selection changed: with nothing selected, the typing format follows the
// format at the caret, and so do the toggles and the swatch.
void CommandBoxSelChange(Parlavox& p);
