// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace LineBreaks {

// The line end of the system's text: message boxes, the dialogue's text, logs and INI files.
inline const QString CrLf = QStringLiteral("\r\n");

// The text with a zero-width break opportunity between the characters of every run without
// spaces that is too long for a line of a message box (a long path or file name), so that word
// wrapping can keep the box within the screen. Shorter words are left whole.
QString breakableLongWords(const QString& text);

} // namespace LineBreaks
