// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>

#include <cstdint>

// Colours travel as 32-bit values laid out 0x00BBGGRR (red in the low byte); values with the
// top bit set name a system colour by its index in the low byte.
using OleColor = std::uint32_t;

namespace OleColors {
inline constexpr OleColor Black = 0x000000;
inline constexpr OleColor Red = 0x0000FF;
inline constexpr OleColor Yellow = 0x00FFFF;
inline constexpr OleColor Green = 0x00FF00;
inline constexpr OleColor WindowBackground = 0x80000005;
inline constexpr OleColor WindowText = 0x80000008;
inline constexpr OleColor ButtonFace = 0x8000000F;
} // namespace OleColors

inline bool isSystemColor(OleColor color) {
    return (color & 0x80000000u) != 0;
}

inline OleColor toOleColor(const QColor& color) {
    return OleColor(color.red()) | (OleColor(color.green()) << 8) | (OleColor(color.blue()) << 16);
}

// Maps a system colour to the palette role it names; plain colours map to themselves.
QColor toQColor(OleColor color, const QPalette& palette);
