#pragma once

class QKeyEvent;

// The character code a Windows edit control reports for a key (13 Enter, 10 Ctrl+Enter, 9 Tab,
// 8 Backspace, 27 Esc, Ctrl+letter = letter - 64, a typed character its Unicode code), or 0 for
// keys that type no character (arrows, function keys, Alt combinations).
int keyAsciiOf(const QKeyEvent& event);
