// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rtf_writer.h"

#include "rtf_conventions.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

// A format as the RTF states it: indexes into the font and colour tables, size in half points.
struct WrittenFormat {
    int font = -1;
    int halfPoints = 0;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    // Compared as bytes, in one go: formats change their members at random.
    friend bool operator==(const WrittenFormat& a, const WrittenFormat& b) {
        return std::memcmp(&a, &b, sizeof(WrittenFormat)) == 0;
    }
};
static_assert(std::has_unique_object_representations_v<WrittenFormat>);

// Fonts compare by character set first, which differs more cheaply than the name.
struct Font {
    int charset = 0;
    QString name;
    const CodePage* page = nullptr; // that of the character set

    friend bool operator==(const Font&, const Font&) = default;
    friend std::size_t qHash(const Font& font, std::size_t seed = 0) {
        return qHashMulti(seed, font.charset, font.name);
    }
};

// The entries of a font or colour table in the order first used. Documents have a handful of
// each: up to a few are found by looking through them, without an allocation, and more through
// a hash made once they are that many.
template <typename Entry> class Table {
public:
    // The entry's index, the entry added at the end when new.
    int indexOf(const Entry& entry) {
        if (indexes_.isEmpty()) {
            const auto found = std::find(entries_.cbegin(), entries_.cend(), entry);
            if (found != entries_.cend())
                return int(found - entries_.cbegin());
            if (entries_.size() < Inline)
                return add(entry);
            for (qsizetype i = 0; i < entries_.size(); ++i)
                indexes_.insert(entries_[i], int(i));
        }
        if (const auto found = indexes_.constFind(entry); found != indexes_.cend())
            return *found;
        indexes_.insert(entry, int(entries_.size()));
        return add(entry);
    }

    qsizetype size() const { return entries_.size(); }
    const Entry& operator[](qsizetype i) const { return entries_[i]; }
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

private:
    static constexpr qsizetype Inline = 8;

    int add(const Entry& entry) {
        entries_.append(entry);
        return int(entries_.size() - 1);
    }

    QVarLengthArray<Entry, Inline> entries_;
    QHash<Entry, int> indexes_;
};

// The colours in the order first used, up to a few found by looking through them, without an
// allocation, and more through an open-addressed table of colour and index in one word: a long
// document can hold thousands, each new one looked up once and added.
class ColorTable {
public:
    int indexOf(OleColor color) {
        if (slots_.empty()) {
            const auto found = std::find(colors_.cbegin(), colors_.cend(), color);
            if (found != colors_.cend())
                return int(found - colors_.cbegin());
            if (colors_.size() < Inline)
                return add(color);
            rehash(64);
        }
        std::size_t slot = slotOf(color);
        for (; slots_[slot] != Empty; slot = (slot + 1) & mask_) {
            if (std::uint32_t(slots_[slot] >> 32) == color)
                return int(std::uint32_t(slots_[slot]));
        }
        const int index = add(color);
        slots_[slot] = std::uint64_t(color) << 32 | std::uint32_t(index);
        if (std::size_t(colors_.size()) * 2 > slots_.size())
            rehash(slots_.size() * 2);
        return index;
    }

    qsizetype size() const { return colors_.size(); }
    auto begin() const { return colors_.cbegin(); }
    auto end() const { return colors_.cend(); }

private:
    static constexpr qsizetype Inline = 8;
    // No colour: colours here have no top byte.
    static constexpr std::uint64_t Empty = ~std::uint64_t(0);

    int add(OleColor color) {
        colors_.append(color);
        return int(colors_.size() - 1);
    }

    std::size_t slotOf(OleColor color) const {
        return std::size_t((color * 0x9E3779B1u) >> shift_) & mask_;
    }

    void rehash(std::size_t count) {
        slots_.assign(count, Empty);
        mask_ = count - 1;
        shift_ = 32 - std::countr_zero(count);
        for (qsizetype i = 0; i < colors_.size(); ++i) {
            std::size_t slot = slotOf(colors_[i]);
            while (slots_[slot] != Empty)
                slot = (slot + 1) & mask_;
            slots_[slot] = std::uint64_t(colors_[i]) << 32 | std::uint32_t(i);
        }
    }

    QVarLengthArray<OleColor, Inline> colors_;
    std::vector<std::uint64_t> slots_;
    std::size_t mask_ = 0;
    int shift_ = 32;
};

// Counted in a loop of its own, which the compiler makes a vector loop.
qsizetype nonAsciiIn(const char16_t* text, qsizetype size) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < size; ++i)
        count += text[i] >= 0x80;
    return count;
}

// Rounded half away from zero as std::lround does, without its call: the fraction of a positive
// double is exact.
int halfPointsOf(double points) {
    if (!(points > 0))
        return 0;
    const double halfPoints = std::min(points * 2, double(Rtf::MaxHalfPoints));
    const int whole = int(halfPoints);
    return std::clamp(whole + int(halfPoints - whole >= 0.5), 1, Rtf::MaxHalfPoints);
}

// The RTF of one character, padded so that it is always copied whole, in one 16-byte store: the
// longest kept in a table has seven units.
struct Escape {
    char16_t units[7] = {};
    char16_t length = 0;
};
static_assert(sizeof(Escape) == 16);

constexpr Escape escapeOf(std::initializer_list<char16_t> units) {
    Escape escape;
    std::copy(units.begin(), units.end(), escape.units);
    escape.length = char16_t(units.size());
    return escape;
}

// A control word with its backslash, copied whole in two 16-byte stores.
struct Word {
    char16_t units[16] = {};
    qsizetype length = 0;
};

template <std::size_t N> constexpr Word wordOf(const char (&name)[N]) {
    static_assert(N <= std::size(Word{}.units), "a word and its backslash fit");
    Word word;
    word.units[0] = u'\\';
    for (std::size_t i = 0; i + 1 < N; ++i)
        word.units[i + 1] = char16_t(name[i]);
    word.length = qsizetype(N);
    return word;
}

// The RTF of every byte of a code page as \'hh, then of ASCII written as itself or with a
// backslash. A length of 0 leaves the character to the slow way: ASCII control characters go by
// their code page, and byte 0 stands for "no byte" too. Font names end at ';', so there it goes
// by the code page as well.
constexpr qsizetype AsciiEscapesAt = 256;
using Escapes = std::array<Escape, AsciiEscapesAt + 128>;

constexpr Escapes escapes(bool inFontTable) {
    constexpr char16_t hex[] = u"0123456789abcdef";
    Escapes escapes{};
    for (std::size_t byte = 1; byte < AsciiEscapesAt; ++byte)
        escapes[byte] = escapeOf({u'\\', u'\'', hex[byte >> 4], hex[byte & 0xF]});
    Escape* const ascii = escapes.data() + AsciiEscapesAt;
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        if (c == '\\' || c == '{' || c == '}')
            ascii[c] = escapeOf({u'\\', c});
        else if (!(inFontTable && c == ';'))
            ascii[c] = escapeOf({c});
    }
    ascii[u'\t'] = escapeOf({u'\\', u't', u'a', u'b', u' '});
    return escapes;
}

constexpr Escapes textEscapes = escapes(false);
constexpr Escapes fontNameEscapes = escapes(true);
constexpr Escape byteZero = escapeOf({u'\\', u'\'', u'0', u'0'});

char16_t* put(char16_t* out, const Escape& escape) {
    std::memcpy(out, escape.units, sizeof escape);
    return out + escape.length;
}

// Digits written in place: numbers here are a few digits long, too short for a copy to pay. Up to
// three, as sizes, indexes and a colour's parts have, each length has a way of its own, without
// a loop.
char16_t* writeNumber(char16_t* out, int value) {
    if (value < 0)
        *out++ = u'-';
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    if (magnitude < 10) {
        *out = char16_t(u'0' + magnitude);
        return out + 1;
    }
    if (magnitude < 100) {
        out[0] = char16_t(u'0' + magnitude / 10);
        out[1] = char16_t(u'0' + magnitude % 10);
        return out + 2;
    }
    if (magnitude < 1000) {
        out[0] = char16_t(u'0' + magnitude / 100);
        out[1] = char16_t(u'0' + magnitude / 10 % 10);
        out[2] = char16_t(u'0' + magnitude % 10);
        return out + 3;
    }
    qsizetype digits = 1;
    for (unsigned rest = magnitude; rest >= 10; rest /= 10)
        ++digits;
    char16_t* const end = out + digits;
    for (char16_t* digit = end; digit != out; magnitude /= 10)
        *--digit = char16_t(u'0' + magnitude % 10);
    return end;
}

// The RTF of one character in any page: its escape, or for ASCII control characters and U+0000
// its byte in the page, or for a character the page lacks \uN?.
char16_t* escapeCharacter(char16_t* out, QChar character, const CodePage& page,
                          const Escapes& escapes) {
    const char16_t c = character.unicode();
    const Escape& escape = escapes[c < 0x80 ? AsciiEscapesAt + c : page.definedByte(character)];
    if (escape.length != 0)
        return put(out, escape);
    if (const std::optional<unsigned char> byte = page.toByte(character);
        byte && page.defines(*byte))
        return put(out, *byte != 0 ? textEscapes[*byte] : byteZero);
    *out++ = u'\\';
    *out++ = u'u';
    out = writeNumber(out, std::int16_t(character.unicode()));
    *out++ = u'?';
    return out;
}

// The text's own page, Windows-1253, has the RTF of every unit below U+0400 (ASCII, Latin-1 and
// Greek) made once, so that a character takes one look-up whatever its kind: text mixes Greek
// and ASCII from word to word, where a branch between them would be mispredicted. The last entry,
// of length 0, stands for every other unit, and for the few whose RTF does not fit.
constexpr char16_t FastUnits = 0x400;
using FastEscapes = std::array<Escape, FastUnits + 1>;

FastEscapes fastEscapes(const Escapes& escapes) {
    FastEscapes table{};
    for (char16_t c = 0; c < FastUnits; ++c) {
        char16_t units[16];
        const qsizetype length =
            escapeCharacter(units, QChar(c), CodePage::greek(), escapes) - units;
        if (length <= qsizetype(std::size(table[c].units))) {
            std::copy_n(units, length, table[c].units);
            table[c].length = char16_t(length);
        }
    }
    return table;
}

// Font names too, since every document has some.
const FastEscapes& greekEscapes(const Escapes& escapes) {
    static const FastEscapes text = fastEscapes(textEscapes);
    static const FastEscapes fontName = fastEscapes(fontNameEscapes);
    return &escapes == &fontNameEscapes ? fontName : text;
}

namespace Words {
constexpr Word f = wordOf("f");
constexpr Word fnil = wordOf("fnil");
constexpr Word fcharset = wordOf("fcharset");
constexpr Word red = wordOf("red");
constexpr Word green = wordOf("green");
constexpr Word blue = wordOf("blue");
constexpr Word viewkind = wordOf("viewkind");
constexpr Word uc = wordOf("uc");
constexpr Word pard = wordOf("pard");
constexpr Word plain = wordOf("plain");
constexpr Word fs = wordOf("fs");
constexpr Word cf = wordOf("cf");
} // namespace Words

// An attribute's words: none for no change, then off and on, each padded to eight units so that
// it is copied whole.
struct Toggle {
    char16_t units[3][8] = {};
    int lengths[3] = {};
};

template <std::size_t Off, std::size_t On>
constexpr Toggle toggleOf(const char (&off)[Off], const char (&on)[On]) {
    static_assert(Off <= 8 && On <= 8, "a word and its backslash fit in eight units");
    Toggle toggle;
    toggle.units[1][0] = toggle.units[2][0] = u'\\';
    for (std::size_t i = 0; i + 1 < Off; ++i)
        toggle.units[1][i + 1] = char16_t(off[i]);
    for (std::size_t i = 0; i + 1 < On; ++i)
        toggle.units[2][i + 1] = char16_t(on[i]);
    toggle.lengths[1] = int(Off);
    toggle.lengths[2] = int(On);
    return toggle;
}

namespace Toggles {
constexpr Toggle bold = toggleOf("b0", "b");
constexpr Toggle italic = toggleOf("i0", "i");
constexpr Toggle underline = toggleOf("ulnone", "ul");
constexpr Toggle strikethrough = toggleOf("strike0", "strike");
} // namespace Toggles

char16_t* put(char16_t* out, const Word& word) {
    std::memcpy(out, word.units, sizeof word.units);
    return out + word.length;
}

// The output is built in the QString it is returned in, with room made once for each piece
// (a stretch of text at its longest escapes, a change of format); the units are then written
// straight in through a pointer.
class RtfOutput {
public:
    // Room for the whole output, so that it rarely grows.
    void reserve(qsizetype expectedSize) { resize(expectedSize); }

    // Room for count more units and an escape's padding; returns where they go.
    char16_t* room(qsizetype count) {
        if (end_ - out_ < count + Padding)
            resize(std::max(size() + count + Padding, capacity_ + capacity_ / 4));
        return out_;
    }
    // The units up to there are written; a control word among them wants a delimiter before
    // literal text.
    void wrote(char16_t* end, bool endsInWord) {
        out_ = end;
        delimit_ = endsInWord;
    }

    void raw(std::string_view text) {
        wrote(std::copy(text.begin(), text.end(), room(qsizetype(text.size()))), false);
    }
    void word(const Word& name, int parameter) {
        char16_t* out = put(room(MaxWordUnits), name);
        wrote(writeNumber(out, parameter), true);
    }
    void word(const Word& name) { wrote(put(room(MaxWordUnits), name), true); }

    // The escapes of the text in the font's code page, a stretch at a time that fits the room
    // left even at the longest escapes, so that a good estimate of the size never grows the
    // output. A control word before literal text always gets its space, so that typed text
    // replaced inside the RTF cannot run into the word.
    void text(QStringView text, const CodePage& page, const Escapes& escapes = textEscapes) {
        if (text.isEmpty())
            return;
        const char16_t first = text.front().unicode();
        if (delimit_ && first < 0x80 && escapes[AsciiEscapesAt + first].length == 1)
            raw(" ");
        const bool fast = &page == &greek_;
        while (!text.isEmpty()) {
            const qsizetype left = (end_ - out_ - Padding) / MaxUnits;
            const qsizetype count = std::min(text.size(), std::max<qsizetype>(left, 1));
            char16_t* out = room(count * MaxUnits);
            if (fast)
                out = greekText(out, text.first(count), escapes);
            else
                for (const QChar character : text.first(count))
                    out = escapeCharacter(out, character, page, escapes);
            wrote(out, false);
            text = text.sliced(count);
        }
    }

    // Room left over by more than an eighth, and more than a little, is given back; less is not
    // worth a reallocation.
    QString finish() {
        const qsizetype written = size();
        const bool squeeze = capacity_ - written > std::max<qsizetype>(written / 8, 256);
        text_.resize(written);
        if (squeeze)
            text_.squeeze();
        return std::move(text_);
    }

    // The most units one character takes: \u-32768? has 9.
    static constexpr qsizetype MaxUnits = 9;
    // The longest control word with its parameter, as written (its copy's padding aside).
    static constexpr qsizetype MaxWordUnits = 9 + 11;
    // What a change of format writes at most: \plain, three numbered words and four toggles.
    static constexpr qsizetype MaxFormatUnits = 6 + 3 * (3 + 11) + 4 * 8;

private:
    // An escape or a word is copied whole, its padding beyond the room asked for: room is asked
    // for what is written, so that a short document's estimate holds.
    static constexpr qsizetype Padding = qsizetype(std::size(Word{}.units));

    qsizetype size() const { return qsizetype(out_ - start_); }

    // Reserved first, so that the capacity is what is asked for and a large block is moved by
    // the system rather than copied. The output grows by a quarter at least, so that few
    // documents grow more than once.
    void resize(qsizetype capacity) {
        const qsizetype written = size();
        text_.reserve(capacity);
        text_.resize(capacity);
        capacity_ = capacity;
        start_ = reinterpret_cast<char16_t*>(text_.data());
        out_ = start_ + written;
        end_ = start_ + capacity;
    }

    char16_t* greekText(char16_t* out, QStringView text, const Escapes& escapes) const {
        const FastEscapes& fast = greekEscapes(escapes);
        for (const QChar character : text) {
            const char16_t c = character.unicode();
            const Escape& escape = fast[c < FastUnits ? c : FastUnits];
            out = escape.length != 0 ? put(out, escape)
                                     : escapeCharacter(out, character, greek_, escapes);
        }
        return out;
    }

    const CodePage& greek_ = CodePage::greek();
    QString text_;
    // The text's units, kept so that each write need not detach.
    char16_t* start_ = nullptr;
    char16_t* out_ = nullptr;
    char16_t* end_ = nullptr;
    qsizetype capacity_ = 0;
    bool delimit_ = false;
};

class DocumentWriter {
public:
    explicit DocumentWriter(const RichDocument& document)
        : document_(document)
        , page_(CodePage::greek()) {}

    QString write() {
        collectTables();
        // With room for the longest counted run at its longest escapes at the end, the last
        // runs too are written in one stretch each instead of in ever shorter ones.
        out_.reserve(expectedSize_ + expectedHeaderSize() +
                     RtfOutput::MaxUnits * std::min<qsizetype>(longestCountedRun_, 4096));
        writeHeader();
        for (const Piece& piece : pieces_) {
            switchTo(piece.format);
            if (piece.size != 0) {
                out_.text(QStringView(piece.text, piece.size), *piece.page);
            } else {
                char16_t* out = out_.room(6);
                std::copy_n(u"\\par\r\n", 6, out);
                out_.wrote(out + 6, false);
            }
        }
        out_.raw("}\r\n");
        return out_.finish();
    }

private:
    // The pieces in the order they are written: runs with text, then the paragraph mark, so
    // that writing goes through one compact list instead of the document again. The size of the
    // output is reckoned on the way: a unit for each ASCII character, a \'hh escape for each
    // other, and a few words of format for each run.
    void collectTables() {
        qsizetype pieces = 0;
        for (const RichParagraph& paragraph : document_.paragraphs)
            pieces += paragraph.runs.size() + 1;
        pieces_.reserve(pieces);
        const bool shortDocument = pieces <= 16;
        for (const RichParagraph& paragraph : document_.paragraphs) {
            for (const TextRun& run : paragraph.runs) {
                if (run.text.isEmpty())
                    continue;
                const WrittenFormat format = writtenFormat(run.format, run.text);
                const auto* const text = reinterpret_cast<const char16_t*>(run.text.constData());
                const qsizetype size = run.text.size();
                pieces_.append(Piece{format, text, size, fonts_[format.font].page});
                // A short run of a short document, a chat line, is reckoned at four units a
                // character, the most that ASCII and Greek take: counting would cost it more.
                if (shortDocument && size <= 1024) {
                    expectedSize_ += 4 * size + 24;
                } else {
                    expectedSize_ += size + 3 * nonAsciiIn(text, size) + 24;
                    longestCountedRun_ = std::max(longestCountedRun_, size);
                }
            }
            pieces_.append(Piece{writtenFormat(paragraph.markFormat, {}), nullptr, 0, nullptr});
            expectedSize_ += 16;
        }
    }

    qsizetype expectedHeaderSize() const {
        qsizetype size = 80 + 25 * colors_.size();
        for (const Font& font : fonts_)
            size += 32 + 4 * font.name.size();
        return size;
    }

    WrittenFormat writtenFormat(const CharFormat& format, QStringView text) {
        WrittenFormat written;
        written.font = writtenFont(format, text);
        written.halfPoints = halfPointsOf(format.size);
        written.color = colorIndex(format.color);
        written.bold = format.bold;
        written.italic = format.italic;
        written.underline = format.underline;
        written.strikethrough = format.strikethrough;
        return written;
    }

    // What a run's font name and character set come to, kept by where the name is stored: the
    // runs of a document share a few names, so each is trimmed and looked up about once.
    struct FontChoice {
        const QChar* name = nullptr;
        qsizetype length = -1;
        int charset = 0;
        const CodePage* page = nullptr; // of the declared character set
        int font = -1;                  // once a run needed it
        int greekFont = -1;             // the same name declared Greek, once a run needed it
    };

    // Greek letters always go out as Windows-1253 escapes, which the peer and the placeholders
    // look for: a run whose font's character set lacks them is written in the same font declared
    // Greek, whole, so that typed text stays one piece.
    int writtenFont(const CharFormat& format, QStringView text) {
        const QString& name = format.fontName;
        const std::size_t slot = (reinterpret_cast<std::uintptr_t>(name.constData()) >> 4 ^
                                  std::size_t(format.charset)) %
                                 fontChoices_.size();
        FontChoice& choice = fontChoices_[slot];
        if (choice.name != name.constData() || choice.length != name.size() ||
            choice.charset != format.charset)
            choice = {name.constData(), name.size(), format.charset, &pageOf(format.charset)};
        if (choice.page != &page_ && lacksGreek(text, *choice.page)) {
            if (choice.greekFont < 0)
                choice.greekFont =
                    fontIndex(trimmed(name), Rtf::GreekCharset, pageOf(Rtf::GreekCharset));
            return choice.greekFont;
        }
        if (choice.font < 0)
            choice.font = fontIndex(trimmed(name), format.charset, *choice.page);
        return choice.font;
    }

    // A font that declares no character set is written in the document's code page.
    // The last character set's page is kept: documents declare one or two, and looking a page up
    // costs more than the rest of a chat line's font.
    const CodePage& pageOf(int charset) {
        if (charset == 0)
            return page_;
        if (charset != lastCharset_) {
            lastCharset_ = charset;
            lastCharsetPage_ = &Rtf::fontCodePage(charset, page_);
        }
        return *lastCharsetPage_;
    }

    // Trimmed as the reader trims names; most names have no blanks to trim.
    static QString trimmed(const QString& name) {
        if (name.isEmpty() || (!name.front().isSpace() && !name.back().isSpace()))
            return name;
        return name.trimmed();
    }

    bool lacksGreek(QStringView text, const CodePage& page) const {
        return std::any_of(text.begin(), text.end(), [&](QChar c) {
            return isGreek(c) && !page.toByte(c) && page_.toByte(c);
        });
    }

    static bool isGreek(QChar c) { return c.unicode() >= 0x0370 && c.unicode() <= 0x03FF; }

    // Names are trimmed as the reader trims them, so that names differing only in blanks share
    // one entry both times.
    int fontIndex(const QString& name, int charset, const CodePage& page) {
        return fonts_.indexOf(Font{charset, name, &page});
    }

    // RTF colours have red, green and blue only: the top byte of a colour is not written.
    int colorIndex(std::optional<OleColor> color) {
        if (!color || isSystemColor(*color))
            return 0;
        return colors_.indexOf(*color & 0xFFFFFF) + 1;
    }

    void writeHeader() {
        out_.raw("{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl");
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            const Font& font = fonts_[i];
            out_.raw("{");
            out_.word(Words::f, int(i));
            out_.word(Words::fnil);
            if (font.charset != 0)
                out_.word(Words::fcharset, font.charset);
            out_.text(font.name, *font.page, fontNameEscapes);
            out_.raw(";}");
        }
        out_.raw("}\r\n{\\colortbl ;");
        for (const OleColor color : colors_) {
            char16_t* out = out_.room(3 * (6 + 3) + 1);
            out = writeNumber(put(out, Words::red), int(color & 0xFF));
            out = writeNumber(put(out, Words::green), int((color >> 8) & 0xFF));
            out = writeNumber(put(out, Words::blue), int((color >> 16) & 0xFF));
            *out++ = u';';
            out_.wrote(out, false);
        }
        out_.raw("}\r\n");
        out_.word(Words::viewkind, 4);
        out_.word(Words::uc, 1);
        out_.word(Words::pard);
    }

    // Only what changes is written, all in the room made once. A size that goes back to none has
    // no word of its own, so \plain resets everything and the rest is stated again.
    void switchTo(const WrittenFormat& next) {
        if (next == current_)
            return;
        char16_t* out = out_.room(RtfOutput::MaxFormatUnits);
        const auto word = [&out](const Word& name) { out = put(out, name); };
        // Written whether or not it changed, as the attributes are.
        const auto numbered = [&out](const Word& name, bool changed, int parameter) {
            char16_t* const end = writeNumber(put(out, name), parameter);
            out = changed ? end : out;
        };
        if (next.halfPoints == 0 && current_.halfPoints != 0) {
            word(Words::plain);
            current_ = WrittenFormat{};
            current_.font = 0;
        }
        numbered(Words::f, next.font != current_.font, next.font);
        numbered(Words::fs, next.halfPoints != current_.halfPoints, next.halfPoints);
        numbered(Words::cf, next.color != current_.color, next.color);
        out = toggle(out, Toggles::bold, current_.bold, next.bold);
        out = toggle(out, Toggles::italic, current_.italic, next.italic);
        out = toggle(out, Toggles::underline, current_.underline, next.underline);
        out = toggle(out, Toggles::strikethrough, current_.strikethrough, next.strikethrough);
        current_ = next;
        out_.wrote(out, true);
    }

    // An attribute's word is stored whether or not it changed and kept only when it did: formats
    // change their attributes at random, where a branch for each would be mispredicted.
    static char16_t* toggle(char16_t* out, const Toggle& words, bool was, bool is) {
        const int which = (was != is) * (1 + int(is));
        std::memcpy(out, words.units[which], sizeof words.units[which]);
        return out + words.lengths[which];
    }

    const RichDocument& document_;
    const CodePage& page_;
    int lastCharset_ = 0;
    const CodePage* lastCharsetPage_ = nullptr;
    RtfOutput out_;
    Table<Font> fonts_;
    std::array<FontChoice, 8> fontChoices_;
    ColorTable colors_;
    // A run's text with its format and page, or with no text a paragraph mark.
    struct Piece {
        WrittenFormat format;
        const char16_t* text;
        qsizetype size;
        const CodePage* page;
    };
    QVarLengthArray<Piece, 16> pieces_;
    qsizetype expectedSize_ = 0;
    qsizetype longestCountedRun_ = 0;
    WrittenFormat current_;
};

} // namespace

namespace Rtf {

QString write(const RichDocument& document) {
    return DocumentWriter(document).write();
}

QString escape(QStringView text) {
    RtfOutput out;
    out.reserve(text.size() * 4);
    out.text(text, CodePage::greek());
    return out.finish();
}

} // namespace Rtf
