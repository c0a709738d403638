// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rtf_conventions.h"

namespace Rtf {
namespace {

int codePageNumber(int charset) {
    switch (charset) {
    case 0: // ANSI
    case 2: // symbol fonts map their glyphs onto Western bytes
        return 1252;
    case 77: // Macintosh
        return 10000;
    case GreekCharset:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437; // OEM
    default:
        return 0;
    }
}

} // namespace

const CodePage* codePageOfCharset(int charset) {
    const int number = codePageNumber(charset);
    // 0 stands for "no page", so such a set never reaches CodePage::windows.
    return number == 0 ? nullptr : CodePage::windows(number);
}

} // namespace Rtf
