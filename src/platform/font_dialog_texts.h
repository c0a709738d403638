// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Every fixed text of the font dialog, English and Greek side by side.
namespace FontDialogTexts {

enum class Text {
    Title,
    FontLabel,
    StyleLabel,
    SizeLabel,
    Regular,
    Italic,
    Bold,
    BoldItalic,
    Effects,
    Strikeout,
    Underline,
    Color,
    Sample,
    Ok,
    Cancel,
    ColorTitle,
    NoSuchFont,
    SizeRange, // "%1" and "%2" stand for the smallest and the largest size
};

QString text(Text which, bool greek);

} // namespace FontDialogTexts
