// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "key_ascii.h"

#include <QKeyEvent>

namespace {

// Ctrl with a letter or one of [ \ ] gives the ASCII control code of that key.
int controlCodeOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    switch (key) {
    case Qt::Key_BracketLeft:
        return KeyAscii::Escape;
    case Qt::Key_Backslash:
        return 28;
    case Qt::Key_BracketRight:
        return 29;
    default:
        return 0;
    }
}

int typedCharacterOf(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    if (codes.size() != 1 || codes.first() < 32 || codes.first() == KeyAscii::Delete)
        return 0;
    return int(codes.first());
}

} // namespace

int keyAsciiOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    if (alt && !control)
        return 0;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? KeyAscii::LineFeed : KeyAscii::CarriageReturn;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return control ? 0 : KeyAscii::Tab;
    case Qt::Key_Backspace:
        return control ? KeyAscii::Delete : KeyAscii::Backspace;
    case Qt::Key_Escape:
        return KeyAscii::Escape;
    default:
        break;
    }
    // Ctrl+Alt is AltGr on many layouts, which types the character the layout gives it.
    if (control && !alt)
        return controlCodeOf(event.key());
    return typedCharacterOf(event.text());
}
