// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* plain_rtf_text FILE: the plain text of an RTF file in UTF-8, one line per paragraph, the way a
 * plain C program converts it at its cheapest: the file mapped, one pass with a fixed stack of
 * groups, stretches of text decoded in a loop of their own through a table of each byte's UTF-8,
 * the text written a chunk at a time from one small buffer. It reads what Parlavox's writer writes
 * and prints the same as `rtf_convert text`; the benchmark compares the two. Never installed. */
#include <fcntl.h>
#include <iconv.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Turns the bytes of one RTF document into UTF-8 lines on standard output. main maps the input and
// fills the hex digit and code page tables, which convert and text read without checking, so they
// must be loaded first. convert follows braces and control sequences and keeps the state of the
// open group, while text takes over for plain stretches and hands back the position where it
// stopped. Both write through one Output, whose buffer empties itself only when full, so main has
// to flush it once more at the end.
enum { MaxDepth = 1000, MaxFonts = 1024, MaxWord = 32, NoFont = -1, Chunk = 64 * 1024 };
enum Destination { Text, FontTable, Skipped };
enum Page { Western, Greek };

// What a brace saves and restores: an opening brace copies the parent's entry, and a closing one
// drops the copy, so a change of font or destination ends with its group.
struct Group {
    int font;
    int unicodeSkip;
    enum Destination destination;
};

/* Each byte of a code page as UTF-8, padded to four bytes so that it is copied whole. */
struct Utf8 {
    unsigned char bytes[4];
    unsigned length;
};

// The same characters in two forms: pages holds UTF-16 units for put, which has to pair
// surrogates, and utf8 holds finished bytes that text copies directly.
static unsigned short pages[2][256];
static struct Utf8 utf8[2][256];
static signed char fontPage[MaxFonts]; /* -1: the document's code page */

// Takes values below 0x10000; put writes the four-byte forms itself. For example 0x3B1 gives 0xC0
// | 0x0E and 0x80 | 0x31, the bytes CE B1.
static struct Utf8 encoded(unsigned c) {
    struct Utf8 utf = {{0, 0, 0, 0}, 0};
    if (c < 0x80) {
        utf.bytes[0] = (unsigned char)c;
        utf.length = 1;
    } else if (c < 0x800) {
        utf.bytes[0] = (unsigned char)(0xC0 | c >> 6);
        utf.bytes[1] = (unsigned char)(0x80 | (c & 0x3F));
        utf.length = 2;
    } else {
        utf.bytes[0] = (unsigned char)(0xE0 | c >> 12);
        utf.bytes[1] = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        utf.bytes[2] = (unsigned char)(0x80 | (c & 0x3F));
        utf.length = 3;
    }
    return utf;
}

// Converts each byte by itself, so that one the code page leaves undefined becomes U+FFFD without
// affecting its neighbours. If iconv does not know the page, its whole table is U+FFFD, ASCII
// included.
static void loadPage(enum Page page, const char* name) {
    iconv_t convert = iconv_open("UTF-16LE", name);
    for (int byte = 0; byte < 256; ++byte) {
        char in = (char)byte;
        unsigned char out[4];
        char* inAt = &in;
        char* outAt = (char*)out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        const int converted = convert != (iconv_t)-1 &&
                              iconv(convert, &inAt, &inLeft, &outAt, &outLeft) != (size_t)-1;
        // UTF-16LE puts the low byte first and, as its name fixes the order, no byte order mark
        // before it.
        pages[page][byte] = converted ? (unsigned short)(out[0] | out[1] << 8) : 0xFFFD;
        utf8[page][byte] = encoded(pages[page][byte]);
    }
    if (convert != (iconv_t)-1)
        iconv_close(convert);
}

// Both callers pass -1 as the document page, so a font with another charset, or none, is left
// undecided until textPage looks it up.
static int pageOfCharset(int charset, int documentPage) {
    if (charset == 161)
        return Greek;
    return charset == 0 || charset == 2 ? Western : documentPage;
}

struct Output {
    // makeRoom lets a write start as late as Chunk - 1, and a character stores up to four bytes,
    // so the end of the buffer needs a few bytes to spare.
    unsigned char buffer[Chunk + 8];
    unsigned char* at;
    unsigned high; /* a high surrogate waiting for its low half */
    // Tells convert whether the last line still needs its line end.
    int lineHasText;
};

static void flush(struct Output* out) {
    fwrite(out->buffer, 1, (size_t)(out->at - out->buffer), stdout);
    out->at = out->buffer;
}

/* Room for one more character, written whole. */
static void makeRoom(struct Output* out) {
    if (out->at - out->buffer >= Chunk)
        flush(out);
}

// Takes UTF-16 units one at a time and holds back a high surrogate until the next call. 0xD83D
// then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
static void put(struct Output* out, unsigned c) {
    if (out->high) {
        const unsigned high = out->high;
        // Cleared before put calls itself, or the inner call would find the same half still
        // waiting.
        out->high = 0;
        if (c >= 0xDC00 && c < 0xE000) {
            put(out, 0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00));
            return;
        }
        // The waiting half found no partner: it becomes U+FFFD, and c is then handled in its own
        // right.
        put(out, 0xFFFD);
    }
    makeRoom(out);
    out->lineHasText = 1;
    if (c >= 0xD800 && c < 0xDC00) {
        out->high = c;
    } else if (c < 0x10000) {
        const struct Utf8 utf = encoded(c);
        // A copy of constant size; the padding past length is overwritten by the next character.
        memcpy(out->at, utf.bytes, 4);
        out->at += utf.length;
    } else {
        *out->at++ = (unsigned char)(0xF0 | c >> 18);
        *out->at++ = (unsigned char)(0x80 | (c >> 12 & 0x3F));
        *out->at++ = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        *out->at++ = (unsigned char)(0x80 | (c & 0x3F));
    }
}

static void endLine(struct Output* out) {
    if (out->high)
        put(out, 0xFFFD);
    makeRoom(out);
    *out->at++ = '\n';
    out->lineHasText = 0;
}

static signed char hexDigits[256]; /* -1 for a byte that is not one */

static void loadHexDigits(void) {
    memset(hexDigits, -1, sizeof hexDigits);
    for (int i = 0; i < 10; ++i)
        hexDigits['0' + i] = (signed char)i;
    for (int i = 0; i < 6; ++i)
        hexDigits['a' + i] = hexDigits['A' + i] = (signed char)(10 + i);
}

static int hex(unsigned char c) {
    return hexDigits[c];
}

/* Plain characters and \'hh escapes up to the next brace or other control sequence, all in one
 * font. Control characters other than tab are not text. */
static const unsigned char* text(const unsigned char* p, const unsigned char* end,
                                 const struct Utf8* page, struct Output* out) {
    while (p < end) {
        const unsigned char c = *p;
        const struct Utf8* utf;
        if (c == '\\') {
            // An escape takes four bytes. Anything else after a backslash is left unread for
            // convert, which parses it from the backslash on.
            if (end - p < 4 || p[1] != '\'' || hex(p[2]) < 0 || hex(p[3]) < 0)
                break;
            utf = &page[hex(p[2]) * 16 + hex(p[3])];
            p += 4;
        } else if (c == '{' || c == '}') {
            break;
        } else {
            ++p;
            // Line breaks in the file fall here too: in RTF they only fold the source.
            if (c < 0x20 && c != '\t')
                continue;
            utf = &page[c];
        }
        makeRoom(out);
        memcpy(out->at, utf->bytes, 4);
        out->at += utf->length;
        out->lineHasText = 1;
    }
    return p;
}

enum Word {
    Other,
    Par,
    Font,
    Charset,
    Plain,
    DefaultFont,
    CodePage,
    Fonts,
    SkippedTable,
    Tab,
    UnicodeSkip,
    Unicode
};

/* Words are a few letters long: a loop the compiler unrolls costs less than a call of memcmp. */
static int same(const char* word, const char* text, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        if (word[i] != text[i])
            return 0;
    }
    return 1;
}

// Compares as many letters as the literal has, without looking at the word's length or expecting a
// terminator, so each use must stand under the case of that same length.
#define IS(text) same(word, text, sizeof text - 1)

/* A switch on the length first, so that the many words of format cost one or two compares. */
static enum Word lookup(const char* word, size_t length) {
    switch (length) {
    case 1:
        return word[0] == 'f' ? Font : word[0] == 'u' ? Unicode : Other;
    case 2:
        return IS("uc") ? UnicodeSkip : Other;
    case 3:
        return IS("par") ? Par : IS("tab") ? Tab : Other;
    case 4:
        if (IS("line"))
            return Par;
        if (IS("deff"))
            return DefaultFont;
        return IS("info") || IS("pict") ? SkippedTable : Other;
    case 5:
        return IS("plain") ? Plain : Other;
    case 7:
        return IS("ansicpg") ? CodePage : IS("fonttbl") ? Fonts : Other;
    case 8:
        return IS("fcharset") ? Charset : IS("colortbl") ? SkippedTable : Other;
    case 10:
        return IS("stylesheet") ? SkippedTable : Other;
    default:
        return Other;
    }
}

static int isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The group's own font comes first, then the document's default; a font without a page of its own
// takes the document's. The number indexes fontPage unchecked, since convert clamps it when
// reading it.
static int textPage(const struct Group* group, int defaultFont, int documentPage) {
    const int number = group->font == NoFont ? defaultFont : group->font;
    return fontPage[number] < 0 ? documentPage : fontPage[number];
}

// One turn of the loop takes a stretch of text, a brace, a character or a control sequence.
// Destinations other than Text are still parsed, so that braces stay matched, but print nothing.
static void convert(const unsigned char* p, const unsigned char* end, struct Output* out) {
    static struct Group stack[MaxDepth];
    int depth = 0;
    int skip = 0; /* fallback units still to skip after \uN */
    int documentPage = Western;
    int defaultFont = 0;
    int font = NoFont; /* the font table entry being read */
    int charset = -1;
    memset(fontPage, -1, sizeof fontPage);
    // Nothing before the first brace is printed, and the first turn below therefore always opens a
    // group.
    while (p < end && *p != '{')
        ++p;
    while (p < end) {
        // Taken before depth changes, so at a closing brace it is still the group being closed.
        struct Group* group = &stack[depth > 0 ? depth - 1 : 0];
        const unsigned char c = *p;
        // text knows nothing of fallback units or a waiting surrogate, so it may run only when
        // neither is pending.
        if (group->destination == Text && skip == 0 && !out->high && c != '{' && c != '}' &&
            (c != '\\' || (end - p > 1 && p[1] == '\''))) {
            const unsigned char* const start = p;
            p = text(p, end, utf8[textPage(group, defaultFont, documentPage)], out);
            // text takes nothing when the stretch begins with a malformed hex escape; the code
            // below then steps over it, or the loop would never advance.
            if (p != start)
                continue;
        }
        ++p;
        if (c == '{') {
            // A brace ends the fallback, even if fewer units came than were announced.
            skip = 0;
            if (depth < MaxDepth) {
                stack[depth] = depth > 0 ? stack[depth - 1] : (struct Group){NoFont, 1, Text};
                ++depth;
            }
            continue;
        }
        if (c == '}') {
            skip = 0;
            // The brace that closes the outermost group ends the document; bytes after it are not
            // read.
            if (--depth <= 0)
                break;
            // Records a font entry that closes without a semicolon; after a semicolon font is
            // already NoFont.
            if (group->destination == FontTable && font >= 0) {
                fontPage[font] = (signed char)pageOfCharset(charset, -1);
                font = NoFont;
            }
            continue;
        }
        if (c != '\\') {
            if (c < 0x20 && c != '\t')
                continue;
            if (skip > 0) {
                --skip;
                continue;
            }
            if (group->destination == FontTable && c == ';' && font >= 0) {
                fontPage[font] = (signed char)pageOfCharset(charset, -1);
                font = NoFont;
            }
            // Text gets this far only while a high surrogate waits, hence put and the UTF-16
            // table.
            if (group->destination == Text)
                put(out, pages[textPage(group, defaultFont, documentPage)][c]);
            continue;
        }
        if (p == end)
            break;
        if (*p == '\'') {
            const int high = p + 1 < end ? hex(p[1]) : -1;
            const int low = p + 2 < end ? hex(p[2]) : -1;
            if (high < 0 || low < 0) {
                // Steps over the quote and a first digit that was good: in \'4x reading goes on at
                // the x, as text.
                p += 1 + (high >= 0);
                continue;
            }
            p += 3;
            if (skip > 0) {
                --skip;
                continue;
            }
            if (group->destination == Text)
                put(out, pages[textPage(group, defaultFont, documentPage)][high * 16 + low]);
            continue;
        }
        if (!isLetter(*p)) {
            const unsigned char symbol = *p++;
            if (skip > 0) {
                --skip;
                continue;
            }
            // Silences the rest of this group and the groups opened inside it, which copy the
            // destination.
            if (symbol == '*')
                group->destination = Skipped;
            else if (group->destination == Text &&
                     (symbol == '\\' || symbol == '{' || symbol == '}'))
                put(out, symbol);
            else if (group->destination == Text && (symbol == '\r' || symbol == '\n'))
                endLine(out);
            continue;
        }
        char word[MaxWord];
        size_t length = 0;
        while (p < end && isLetter(*p)) {
            // Letters past the limit are read but not stored. The longest known word has ten, so a
            // cut one matches nothing.
            if (length < MaxWord)
                word[length++] = (char)*p;
            ++p;
        }
        int negative = 0;
        // A minus sign without a digit after it is not part of the word and stays to be read as
        // text.
        if (p + 1 < end && *p == '-' && p[1] >= '0' && p[1] <= '9') {
            negative = 1;
            ++p;
        }
        int hasValue = 0;
        long value = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            hasValue = 1;
            // Stops at nine digits, at most 999,999,999, which fits a 32-bit long; further digits
            // are read and dropped.
            if (value <= 99999999)
                value = value * 10 + (*p - '0');
            ++p;
        }
        // One space ends the word and belongs to it; a second one is text.
        if (p < end && *p == ' ')
            ++p;
        if (negative)
            value = -value;
        // A whole control word, its number included, counts as one fallback unit and has no
        // effect.
        if (skip > 0) {
            --skip;
            continue;
        }
        switch (lookup(word, length)) {
        case Par:
            if (group->destination == Text)
                endLine(out);
            break;
        case Font: {
            const int number = value < 0 ? 0 : value >= MaxFonts ? MaxFonts - 1 : (int)value;
            if (group->destination == FontTable) {
                font = number;
                // Keeps an entry without a charset from inheriting the one before it.
                charset = -1;
            } else {
                group->font = number;
            }
            break;
        }
        case Charset:
            charset = (int)value;
            break;
        case Plain:
            group->font = NoFont;
            break;
        case DefaultFont:
            defaultFont = value < 0 ? 0 : value >= MaxFonts ? MaxFonts - 1 : (int)value;
            break;
        case CodePage:
            documentPage = value == 1253 ? Greek : Western;
            break;
        case Fonts:
            group->destination = FontTable;
            break;
        case SkippedTable:
            group->destination = Skipped;
            break;
        case Tab:
            if (group->destination == Text)
                put(out, '\t');
            break;
        case UnicodeSkip:
            // Without a number the count is 1, as in the outermost group.
            group->unicodeSkip = !hasValue ? 1 : value < 0 ? 0 : value > 16 ? 16 : (int)value;
            break;
        case Unicode:
            if (!hasValue)
                break;
            // RTF writes units above 32767 as negative numbers: -10179 & 0xFFFF is 0xD83D.
            if (group->destination == Text)
                put(out, value < -0x8000 || value > 0xFFFF ? 0xFFFD : (unsigned)(value & 0xFFFF));
            skip = group->unicodeSkip;
            break;
        case Other:
            break;
        }
    }
    // Ends a last line that had no \par; after a final \par nothing is added.
    if (out->lineHasText || out->high)
        endLine(out);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: plain_rtf_text FILE\n");
        return 2;
    }
    const int file = open(argv[1], O_RDONLY);
    struct stat status;
    if (file < 0 || fstat(file, &status) != 0) {
        perror(argv[1]);
        return 1;
    }
    const size_t size = (size_t)status.st_size;
    // mmap refuses a length of zero, so an empty file becomes an empty string and prints nothing.
    const unsigned char* input =
        size > 0 ? mmap(NULL, size, PROT_READ, MAP_PRIVATE, file, 0) : (const unsigned char*)"";
    if (input == MAP_FAILED) {
        perror(argv[1]);
        return 1;
    }
    // The mapping outlives the descriptor.
    close(file);
    loadHexDigits();
    loadPage(Western, "CP1252");
    loadPage(Greek, "CP1253");
    // Static storage keeps the large buffer off the stack and starts high and lineHasText at zero;
    // at still has to be pointed at the buffer.
    static struct Output out;
    out.at = out.buffer;
    convert(input, input + size, &out);
    flush(&out);
    return 0;
}
