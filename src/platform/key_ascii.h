// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

// The character codes a Windows edit control reports for the keys that type no printable
// character.
namespace KeyAscii {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int LineFeed = 10;       // Ctrl+Enter
inline constexpr int CarriageReturn = 13; // Enter
inline constexpr int Escape = 27;
inline constexpr int Delete = 127; // Ctrl+Backspace

// Ctrl with a letter: the letter's place in the alphabet.
constexpr int ctrl(char letter) {
    return letter - 'A' + 1;
}

} // namespace KeyAscii

// The character code a Windows edit control reports for a key (13 Enter, 10 Ctrl+Enter, 9 Tab,
// 8 Backspace, 27 Esc, Ctrl+letter = letter - 64, a typed character its Unicode code), or 0 for
// keys that type no character (arrows, function keys, Alt combinations).
int keyAsciiOf(const QKeyEvent& event);
