// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ole_color.h"

namespace {

QPalette::ColorRole roleOf(OleColor systemColor) {
    switch (systemColor & 0xFF) {
    case 0x05: // window background
        return QPalette::Base;
    case 0x08: // window text
        return QPalette::Text;
    case 0x0D: // highlight
        return QPalette::Highlight;
    case 0x0E: // highlighted text
        return QPalette::HighlightedText;
    case 0x12: // button text
        return QPalette::ButtonText;
    case 0x18: // tooltip background
        return QPalette::ToolTipBase;
    case 0x17: // tooltip text
        return QPalette::ToolTipText;
    case 0x0F: // button face
    default:
        return QPalette::Button;
    }
}

} // namespace

QColor toQColor(OleColor color, const QPalette& palette) {
    if (isSystemColor(color))
        return palette.color(roleOf(color));
    // Red is the low byte, so 0x00FFFF gives red 255, green 255, blue 0: yellow.
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
