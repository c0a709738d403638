// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class FrmMacros;
class Parlavox;

// The macro editor's own character format: MacroFontName, MacroBold, MacroItalic,
// MacroStrikethru, MacroUnderline, MacroColor and MacroFontSize of the shared state. It starts
// from the main window's typing format each time the editor opens and is shown on the editor's
// toggles and colour swatch.

inline constexpr int MacroFontSizeMin = 8;
inline constexpr int MacroFontSizeMax = 11;

// The opening set-up: the typing format, applied to the empty box and shown on the controls.
void SetUpMacroFormat(Parlavox& p, FrmMacros& editor);
// All seven attributes on the editing box's selection (or its insertion point), every time.
void ApplyMacroFormat(Parlavox& p, FrmMacros& editor);
// The editing box's selection changed: with nothing selected, the format, the toggles and the
// swatch follow the caret.
void SyncFormatControls(Parlavox& p, FrmMacros& editor);

enum class MacroToggle { Bold, Italics, Underlined };
// chkBold, chkItalics or chkUnderlined changed state, by a click or from code.
void MacroToggleChanged(Parlavox& p, FrmMacros& editor, MacroToggle toggle);
// lblColour pressed: any button but the right one opens the colour dialog.
void MacroSwatchPressed(Parlavox& p, FrmMacros& editor, Qt::MouseButton button);
// A character typed into the editing box: Enter is refused, the Ctrl letters format.
void MacroTextKeyPress(Parlavox& p, FrmMacros& editor, int& keyAscii);
