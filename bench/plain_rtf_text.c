/* plain_rtf_text FILE: the plain text of an RTF file in UTF-8, one line per paragraph, the way a
 * plain C program converts it: the file read whole, one pass with a fixed stack of groups, the
 * code pages from iconv, the text written into one buffer made large enough at the start. It reads
 * what Parlavox's writer writes and prints the same as `rtf_convert text`; the benchmark compares
 * the two. Never installed. */
#include <iconv.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

/* NoFont stands both for a group that has chosen no font and for the moment when no font table
   entry is being read. Font numbers are clamped below MaxFonts, so they can index fontPage
   directly. */
enum { MaxDepth = 1000, MaxFonts = 1024, MaxWord = 32, NoFont = -1 };
enum Destination { Text, FontTable, Skipped };
enum Page { Western, Greek };

/* What a brace saves: an opening brace copies the parent's values and a closing one drops them, so
   a change made inside a group ends with it. */
struct Group {
    int font;
    int unicodeSkip;
    enum Destination destination;
};

static unsigned short pages[2][256];
static signed char fontPage[MaxFonts]; /* -1: the document's code page */

/* Converts each byte on its own, so pages can later be indexed by the byte. A byte the code page
   leaves undefined, or a page iconv does not know, gives U+FFFD. */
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
        /* The low byte comes first: 0xE1 in CP1253 gives B1 03, which makes 0x03B1, the Greek
           alpha. */
        pages[page][byte] = converted ? (unsigned short)(out[0] | out[1] << 8) : 0xFFFD;
    }
    if (convert != (iconv_t)-1)
        iconv_close(convert);
}

/* A charset other than these gives back the second argument. The font table passes -1 there, so
   such a font follows the document's code page, looked up only when a character is written. */
static int pageOfCharset(int charset, int documentPage) {
    if (charset == 161)
        return Greek;
    return charset == 0 || charset == 2 ? Western : documentPage;
}

struct Output {
    unsigned char* at;
    unsigned high; /* a high surrogate waiting for its low half */
    int lineHasText;
};

/* Takes a UTF-16 unit or a whole code point. A high surrogate writes nothing until the next call:
   D83D then DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, four bytes. */
static void put(struct Output* out, unsigned c) {
    if (out->high) {
        const unsigned high = out->high;
        /* Cleared before the calls below, which would otherwise find it still set and recurse
           without end. */
        out->high = 0;
        if (c >= 0xDC00 && c < 0xE000) {
            put(out, 0x10000 + ((high - 0xD800) << 10) + (c - 0xDC00));
            return;
        }
        put(out, 0xFFFD);
    }
    out->lineHasText = 1;
    if (c < 0x80) {
        *out->at++ = (unsigned char)c;
    } else if (c < 0x800) {
        *out->at++ = (unsigned char)(0xC0 | c >> 6);
        *out->at++ = (unsigned char)(0x80 | (c & 0x3F));
    } else if (c >= 0xD800 && c < 0xDC00) {
        out->high = c;
    } else if (c < 0x10000) {
        *out->at++ = (unsigned char)(0xE0 | c >> 12);
        *out->at++ = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        *out->at++ = (unsigned char)(0x80 | (c & 0x3F));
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
    *out->at++ = '\n';
    /* Lets convert tell a last line with text but no \par from one already ended. */
    out->lineHasText = 0;
}

static int hex(unsigned char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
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

/* sizeof counts the literal's closing zero, hence the 1. The length is compared first because word
   has no terminator. */
#define IS(text) (length == sizeof text - 1 && memcmp(word, text, length) == 0)

/* A switch on the length first, so that the many words of format cost one or two compares. */
static enum Word lookup(const char* word, size_t length) {
    /* A word longer than MaxWord arrives cut to 32 letters, a length with no case here, so a cut
       word cannot match by accident. */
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

/* One pass that keeps the current state in the top group of the stack and returns the number of
   bytes written. The tables in pages must be loaded first. */
static size_t convert(const unsigned char* p, const unsigned char* end, unsigned char* buffer) {
    static struct Group stack[MaxDepth];
    struct Output out = {buffer, 0, 0};
    int depth = 0;
    int skip = 0; /* fallback units still to skip after \uN */
    int documentPage = Western;
    int defaultFont = 0;
    int font = NoFont; /* the font table entry being read */
    int charset = -1;
    memset(fontPage, -1, sizeof fontPage);
    while (p < end && *p != '{')
        ++p;
    while (p < end) {
        const unsigned char c = *p++;
        /* Once the first brace is read, depth is at least 1 here, since the loop ends when it
           falls to 0. */
        struct Group* group = &stack[depth > 0 ? depth - 1 : 0];
        if (c == '{') {
            skip = 0;
            if (depth < MaxDepth) {
                stack[depth] = depth > 0 ? stack[depth - 1] : (struct Group){NoFont, 1, Text};
                ++depth;
            }
            continue;
        }
        if (c == '}') {
            skip = 0;
            /* The brace that closes the outermost group ends the document; whatever follows is not
               read. */
            if (--depth <= 0)
                break;
            /* group still points at the group just closed. This finishes a font entry that had no
               semicolon; after a semicolon font is already NoFont. */
            if (group->destination == FontTable && font >= 0) {
                fontPage[font] = (signed char)pageOfCharset(charset, -1);
                font = NoFont;
            }
            continue;
        }
        if (c != '\\') {
            /* Line breaks in the file are only layout: they are dropped and do not count as
               fallback units. */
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
            if (group->destination == Text) {
                /* The group's font, else the default font, picks the page; a font without a page
                   of its own takes the document's. */
                const int number = group->font == NoFont ? defaultFont : group->font;
                const int page = fontPage[number] < 0 ? documentPage : fontPage[number];
                put(&out, pages[page][c]);
            }
            continue;
        }
        if (p == end)
            break;
        if (*p == '\'') {
            const int high = p + 1 < end ? hex(p[1]) : -1;
            const int low = p + 2 < end ? hex(p[2]) : -1;
            if (high < 0 || low < 0) {
                /* Passes the quote and a valid first digit only, so in \'4z the z is still read as
                   text. */
                p += 1 + (high >= 0);
                continue;
            }
            p += 3;
            if (skip > 0) {
                /* A whole \'xx counts as one fallback unit. */
                --skip;
                continue;
            }
            if (group->destination == Text) {
                const int number = group->font == NoFont ? defaultFont : group->font;
                const int page = fontPage[number] < 0 ? documentPage : fontPage[number];
                put(&out, pages[page][high * 16 + low]);
            }
            continue;
        }
        if (!isLetter(*p)) {
            const unsigned char symbol = *p++;
            if (skip > 0) {
                --skip;
                continue;
            }
            /* \* hides the rest of its group, nested groups included, since they copy the
               destination. */
            if (symbol == '*')
                group->destination = Skipped;
            else if (group->destination == Text &&
                     (symbol == '\\' || symbol == '{' || symbol == '}'))
                put(&out, symbol);
            else if (group->destination == Text && (symbol == '\r' || symbol == '\n'))
                endLine(&out);
            continue;
        }
        char word[MaxWord];
        size_t length = 0;
        while (p < end && isLetter(*p)) {
            if (length < MaxWord)
                word[length++] = (char)*p;
            ++p;
        }
        int negative = 0;
        /* A minus belongs to the word only before a digit; otherwise it stays in the text. */
        if (p + 1 < end && *p == '-' && p[1] >= '0' && p[1] <= '9') {
            negative = 1;
            ++p;
        }
        int hasValue = 0;
        long value = 0;
        while (p < end && *p >= '0' && *p <= '9') {
            hasValue = 1;
            /* Further digits are read but ignored, which keeps value at 999999999 or less, within
               a 32-bit long. */
            if (value <= 99999999)
                value = value * 10 + (*p - '0');
            ++p;
        }
        /* One space ends the word and is part of it; a second one is text. */
        if (p < end && *p == ' ')
            ++p;
        if (negative)
            value = -value;
        /* A control word among the fallback units counts as one and has no effect. */
        if (skip > 0) {
            --skip;
            continue;
        }
        switch (lookup(word, length)) {
        case Par:
            if (group->destination == Text)
                endLine(&out);
            break;
        case Font: {
            const int number = value < 0 ? 0 : value >= MaxFonts ? MaxFonts - 1 : (int)value;
            if (group->destination == FontTable) {
                font = number;
                /* Keeps the previous entry's charset from passing to a font that names none. */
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
                put(&out, '\t');
            break;
        case UnicodeSkip:
            group->unicodeSkip = !hasValue ? 1 : value < 0 ? 0 : value > 16 ? 16 : (int)value;
            break;
        case Unicode:
            if (!hasValue)
                break;
            /* Units above 0x7FFF may be written as negative numbers: -3913 & 0xFFFF is 0xF0B7. */
            if (group->destination == Text)
                put(&out, value < -0x8000 || value > 0xFFFF ? 0xFFFD : (unsigned)(value & 0xFFFF));
            skip = group->unicodeSkip;
            break;
        case Other:
            break;
        }
    }
    /* A last line without \par still gets its line end; an empty one adds nothing. */
    if (out.lineHasText || out.high)
        endLine(&out);
    return (size_t)(out.at - buffer);
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: plain_rtf_text FILE\n");
        return 2;
    }
    FILE* file = fopen(argv[1], "rb");
    struct stat status;
    if (!file || fstat(fileno(file), &status) != 0) {
        perror(argv[1]);
        return 1;
    }
    const size_t size = (size_t)status.st_size;
    unsigned char* input = malloc(size + 1);
    /* Each byte of RTF gives at most three bytes of UTF-8. */
    unsigned char* output = malloc(size * 3 + 8);
    if (!input || !output || fread(input, 1, size, file) != size) {
        perror(argv[1]);
        return 1;
    }
    fclose(file);
    /* Both tables must be filled before convert, which looks up every text byte in them. */
    loadPage(Western, "CP1252");
    loadPage(Greek, "CP1253");
    const size_t written = convert(input, input + size, output);
    fwrite(output, 1, written, stdout);
    return 0;
}
