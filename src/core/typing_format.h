// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class Parlavox;

// The typing format (LocalFontName, LocalBold, ... LocalFontSize) on the toggles, the Format
// menu's check marks and the colour swatch.
void ShowTypingFormat(Parlavox& p);
// Shows the typing format, sets it on the command box's selection (or caret) and stores it.
void ApplyTypingFormat(Parlavox& p);

// The toggles chkBold, chkItalics, chkUnderline changed: the format follows the toggle.
void BoldToggled(Parlavox& p);
void ItalicsToggled(Parlavox& p);
void UnderlineToggled(Parlavox& p);

// mnuFormatFontBold, mnuFormatFontItalics, mnuFormatFontUnderline: the opposite of the mark.
void BoldMenuAction(Parlavox& p);
void ItalicsMenuAction(Parlavox& p);
void UnderlineMenuAction(Parlavox& p);

// The swatch lblColor pressed (any button but the right one): the colour dialog. Also
// mnuFormatFontColor and "/FONTCOLOR", as a left-button press.
void ColorSwatchPressed(Parlavox& p, Qt::MouseButton button);
// mnuFormatFontSettings and "/FONT": the font dialog, preset with the typing format.
void FontSettingsAction(Parlavox& p);
