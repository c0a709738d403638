// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text.h"

#include <QColor>
#include <QTextCharFormat>

// A run's format as the floors give it to Qt: the few properties a run has, nothing kept between
// runs, as the least a program that shows formatted runs must do for each.
inline QTextCharFormat floorFormat(const CharFormat& format) {
    QTextCharFormat result;
    if (!format.fontName.isEmpty())
        result.setFontFamilies({format.fontName});
    if (format.size > 0)
        result.setFontPointSize(format.size);
    result.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    result.setFontItalic(format.italic);
    result.setFontUnderline(format.underline);
    result.setFontStrikeOut(format.strikethrough);
    if (format.color) {
        const OleColor color = *format.color;
        result.setForeground(
            QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)));
    }
    return result;
}
