// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The About box's texts, English and Greek side by side.
namespace AboutBoxTexts {

struct Text {
    const char* element; // "frmAbout" for the window title
    const char16_t* english;
    const char16_t* greek;
};

// The text of an element in the language asked for; empty for an element without one.
QString text(const char* element, bool greek);

// "2000.0003.0001": major, minor and revision, each with at least four digits.
QString versionNumber();

} // namespace AboutBoxTexts
