// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "code_page.h"

#include <optional>

// What the RTF reader and writer must agree on for a written document to read back equal.
namespace Rtf {

// Font sizes travel in half points (\fsN); larger values are clamped, as a rich edit control
// clamps them.
inline constexpr int MaxHalfPoints = 3276;

// The \fcharset of Greek fonts, which the program's boxes type in.
inline constexpr int GreekCharset = 161;

// The code page a font's \fcharset names (0 Western, 2 symbol read as Western, 161 Greek, ...);
// null for the sets that name none, such as 1 "default" and the multi-byte ones, whose text falls
// back on the document's code page.
const CodePage* codePageOfCharset(int charset);

// The page that \'hh escapes of text in a font are written and read in. A font that declares no
// character set uses the document's page; the writer declares none for charset 0, so that text in
// the default format, Greek included, is written in the document's page.
inline const CodePage& fontCodePage(std::optional<int> declaredCharset,
                                    const CodePage& documentPage) {
    const CodePage* page = declaredCharset ? codePageOfCharset(*declaredCharset) : nullptr;
    return page ? *page : documentPage;
}

} // namespace Rtf
