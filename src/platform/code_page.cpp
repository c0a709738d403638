// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "code_page.h"

#include <algorithm>
#include <array>
#include <iconv.h>
#include <mutex>

namespace {

// Turns single-byte text into UTF-16 and back through tables filled in advance, so that iconv runs
// only while a page is built. The constructor decodes all 256 byte values, gives undefined ones a
// character of their own, then inverts the result into toByte_. windows() builds a page on the
// first request for its number and keeps it; greek() relies on that and falls back to an ASCII
// reading. decode() and encode() then only look characters up.
struct KnownPage {
    int number;
    const char* iconvName;
};

// Single-byte pages that RTF documents declare with \ansicpg or reach through \fcharset.
constexpr std::array knownPages{
    KnownPage{437, "CP437"},        KnownPage{737, "CP737"},         KnownPage{775, "CP775"},
    KnownPage{850, "CP850"},        KnownPage{852, "CP852"},         KnownPage{855, "CP855"},
    KnownPage{857, "CP857"},        KnownPage{860, "CP860"},         KnownPage{861, "CP861"},
    KnownPage{862, "CP862"},        KnownPage{863, "CP863"},         KnownPage{864, "CP864"},
    KnownPage{865, "CP865"},        KnownPage{866, "CP866"},         KnownPage{869, "CP869"},
    KnownPage{874, "CP874"},        KnownPage{1250, "CP1250"},       KnownPage{1251, "CP1251"},
    KnownPage{1252, "CP1252"},      KnownPage{1253, "CP1253"},       KnownPage{1254, "CP1254"},
    KnownPage{1255, "CP1255"},      KnownPage{1256, "CP1256"},       KnownPage{1257, "CP1257"},
    KnownPage{1258, "CP1258"},      KnownPage{10000, "MACINTOSH"},   KnownPage{20866, "KOI8-R"},
    KnownPage{21866, "KOI8-U"},     KnownPage{28591, "ISO-8859-1"},  KnownPage{28592, "ISO-8859-2"},
    KnownPage{28593, "ISO-8859-3"}, KnownPage{28594, "ISO-8859-4"},  KnownPage{28595, "ISO-8859-5"},
    KnownPage{28596, "ISO-8859-6"}, KnownPage{28597, "ISO-8859-7"},  KnownPage{28598, "ISO-8859-8"},
    KnownPage{28599, "ISO-8859-9"}, KnownPage{28605, "ISO-8859-15"},
};

// The binary search in indexOf() needs ascending numbers, so an entry put in the wrong place stops
// the build instead of going unfound.
static_assert(std::is_sorted(knownPages.begin(), knownPages.end(),
                             [](const KnownPage& a, const KnownPage& b) {
                                 return a.number < b.number;
                             }));

// Found by halves: writers look their fonts' pages up by number for every document.
int indexOf(int number) {
    const auto found =
        std::lower_bound(knownPages.begin(), knownPages.end(), number,
                         [](const KnownPage& page, int wanted) { return page.number < wanted; });
    // lower_bound gives the first page not below the number, which may be another one: 1200 lands
    // on 1250, so the number is compared before the index is used.
    return found != knownPages.end() && found->number == number ? int(found - knownPages.begin())
                                                                : -1;
}

// One byte through iconv; nothing when the code page leaves the byte undefined. The flush call
// lets pages that combine characters (1258) give up the character they hold back.
std::optional<QChar> decodeByte(iconv_t converter, unsigned char byte) {
    char in[1] = {char(byte)};
    char out[8] = {};
    char* inPointer = in;
    std::size_t inLeft = 1;
    char* outPointer = out;
    std::size_t outLeft = sizeof out;
    // Back to the initial state, so that nothing left from the previous byte enters this one's
    // result.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    const std::size_t converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    if (converted == std::size_t(-1) || inLeft != 0)
        return std::nullopt;
    iconv(converter, nullptr, nullptr, &outPointer, &outLeft);
    // Exactly one UTF-16 unit counts as defined, since toChar_ has room for one QChar a byte.
    if (sizeof out - outLeft != 2)
        return std::nullopt;
    // UTF-16LE puts the low byte first: 0xC1 in 1253 gives 0x91 0x03, joined to U+0391.
    return QChar(
        char16_t(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8)));
}

} // namespace

CodePage::CodePage(int number)
    : number_(number)
    , toByte_(new unsigned char[0x10000]()) {
    const int index = indexOf(number);
    iconv_t converter =
        index < 0 ? iconv_t(-1) : iconv_open("UTF-16LE", knownPages[std::size_t(index)].iconvName);
    std::array<std::optional<QChar>, 256> decoded;
    if (converter != iconv_t(-1)) {
        for (int byte = 0; byte < 256; ++byte)
            decoded[byte] = decodeByte(converter, static_cast<unsigned char>(byte));
        iconv_close(converter);
        valid_ = true;
    } else {
        // Without glibc's tables the page still reads ASCII.
        for (int byte = 0; byte < 0x80; ++byte)
            decoded[byte] = QChar(char16_t(byte));
    }
    for (int byte = 0; byte < 256; ++byte) {
        defined_[byte] = decoded[byte].has_value();
        if (decoded[byte]) {
            toChar_[byte] = *decoded[byte];
            continue;
        }
        const QChar latin1{char16_t(byte)};
        // Both substitutes keep the byte's number as their low eight bits, which toByte() relies
        // on to get the byte back. Where 0xE7 is undefined but 0x87 already reads as U+00E7, 0xE7
        // becomes U+F7E7.
        const bool taken = std::find(decoded.begin(), decoded.end(), latin1) != decoded.end();
        toChar_[byte] = taken ? QChar(char16_t(0xF700 + byte)) : latin1;
    }
    // Downwards, so that the lowest byte is written last and wins when several read as the same
    // character. Byte 0 is left out because 0 in toByte_ means no byte.
    for (int byte = 255; byte > 0; --byte) {
        if (defined_[byte])
            toByte_[toChar_[byte].unicode()] = static_cast<unsigned char>(byte);
    }
}

CodePage::~CodePage() = default;

const CodePage* CodePage::windows(int number) {
    const int index = indexOf(number);
    if (index < 0)
        return nullptr;
    static std::array<std::once_flag, knownPages.size()> built;
    static std::array<std::unique_ptr<CodePage>, knownPages.size()> pages;
    // Threads asking for the same page wait for one build. A page built without its converter is
    // kept too, so later calls return null without trying again.
    std::call_once(built[index], [&] { pages[index].reset(new CodePage(number)); });
    return pages[index]->valid_ ? pages[index].get() : nullptr;
}

const CodePage& CodePage::greek() {
    static const CodePage* const page = [] {
        const CodePage* found = windows(1253);
        static const CodePage withoutTables(1253);
        return found ? found : &withoutTables;
    }();
    return *page;
}

QString CodePage::decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = toChar_[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray CodePage::encode(QStringView text) const {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair takes two units but gives one "?", so the result can be shorter than the text.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        const std::optional<unsigned char> byte = toByte(c);
        bytes.append(byte ? char(*byte) : '?');
    }
    return bytes;
}
