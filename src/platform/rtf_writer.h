// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rich_text.h"

#include <QString>
#include <QStringView>

// Writes one RTF document declaring the Windows-1253 code page. Each run of equal format is written
// once, on one line, so typed text such as "/me" or "$r" stays one contiguous piece of the RTF.
//
// Every paragraph, the last included, ends with \par, as a rich edit control writes its final
// paragraph mark; the reader takes a \par at the end of the text as the end of the last paragraph,
// not as the start of an empty one. Adjacent runs of equal format are written as one, sizes in
// half points, and a system colour as the automatic colour, so such documents read back in that
// form; any document read back and written again gives the same RTF text. A run of charset 0 gets
// a font that declares no character set, so its text, Greek included, is in Windows-1253.
// Literal text after a control word always follows a space, so that typed text such as "$r" can
// be replaced inside the RTF by any other text.
namespace Rtf {
QString write(const RichDocument& document);
// RTF escapes of plain text: \ { } escaped, Greek as \'hh, the rest of Unicode as \uN?, tab as
// "\tab " (with its space, so that any text may follow).
QString escape(QStringView text);
} // namespace Rtf
