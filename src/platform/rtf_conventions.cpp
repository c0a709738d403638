#include "rtf_conventions.h"

namespace Rtf {

const CodePage* codePageOfCharset(int charset) {
    switch (charset) {
    case 0:  // ANSI
    case 2:  // symbol fonts map their glyphs onto Western bytes
    case 77: // Macintosh Roman as rich edit controls declare it
        return CodePage::windows(charset == 77 ? 10000 : 1252);
    case 161:
        return CodePage::windows(1253);
    case 162:
        return CodePage::windows(1254);
    case 163:
        return CodePage::windows(1258);
    case 177:
        return CodePage::windows(1255);
    case 178:
        return CodePage::windows(1256);
    case 186:
        return CodePage::windows(1257);
    case 204:
        return CodePage::windows(1251);
    case 222:
        return CodePage::windows(874);
    case 238:
        return CodePage::windows(1250);
    case 255:
        return CodePage::windows(437); // OEM
    default:
        return nullptr;
    }
}

} // namespace Rtf
