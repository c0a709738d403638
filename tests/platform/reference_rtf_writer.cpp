// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reference_rtf_writer.h"

#include "platform/rtf_conventions.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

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

    friend bool operator==(const WrittenFormat&, const WrittenFormat&) = default;
};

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

// Rounded half away from zero as std::lround does, without its call: the fraction of a positive
// double is exact.
int halfPointsOf(double points) {
    if (!(points > 0))
        return 0;
    const double halfPoints = std::min(points * 2, double(Rtf::MaxHalfPoints));
    const int whole = int(halfPoints);
    return std::clamp(whole + int(halfPoints - whole >= 0.5), 1, Rtf::MaxHalfPoints);
}

// The RTF of one character, padded so that it is always copied whole: the longest is "\tab ".
struct Escape {
    char16_t units[7] = {};
    char16_t length = 0;
};

constexpr Escape escapeOf(std::initializer_list<char16_t> units) {
    Escape escape;
    std::copy(units.begin(), units.end(), escape.units);
    escape.length = char16_t(units.size());
    return escape;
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

// The output is built in the QString it is returned in, with room made once per stretch of text
// for its longest escapes; the units are then written straight in.
class RtfOutput {
public:
    // Room for the whole output, so that it rarely grows.
    void reserve(qsizetype expectedSize) { resize(expectedSize); }

    void raw(std::string_view text) {
        size_ = qsizetype(widen(ensure(qsizetype(text.size())), text) - start());
        delimit_ = false;
    }
    void word(std::string_view name) {
        char16_t* out = ensure(qsizetype(name.size()) + 1);
        *out++ = u'\\';
        size_ = qsizetype(widen(out, name) - start());
        delimit_ = true;
    }
    void word(std::string_view name, int parameter) {
        word(name);
        size_ = qsizetype(writeNumber(ensure(11), parameter) - start());
    }

    // The escapes of the text in the font's code page, a stretch at a time that fits the room
    // left even at the longest escapes, with the padding of the last. A control word before literal
    // text always gets its space, so that typed text replaced inside the RTF cannot run into the
    // word.
    void text(QStringView text, const CodePage& page, const Escapes& escapes = textEscapes) {
        if (text.isEmpty())
            return;
        const char16_t first = text.front().unicode();
        if (delimit_ && first < 0x80 && escapes[AsciiEscapesAt + first].length == 1)
            raw(" ");
        while (!text.isEmpty()) {
            const qsizetype room = capacity_ - size_ - Padding;
            const qsizetype count = std::min(text.size(), std::max<qsizetype>(room / MaxUnits, 1));
            char16_t* out = ensure(count * MaxUnits + Padding);
            for (const QChar character : text.first(count)) {
                // Chosen without a branch, since text mixes Greek and ASCII from word to word.
                const char16_t c = character.unicode();
                const qsizetype byte = page.definedByte(character);
                const Escape& escape = escapes[c < 0x80 ? AsciiEscapesAt + c : byte];
                out = escape.length != 0 ? put(out, escape) : unusual(out, character, page);
            }
            size_ = qsizetype(out - start());
            text = text.sliced(count);
        }
        delimit_ = false;
    }

    // Room left over by more than an eighth, and more than a little, is given back; less is not
    // worth a reallocation.
    QString finish() {
        const bool squeeze = capacity_ - size_ > std::max<qsizetype>(size_ / 8, 256);
        text_.resize(size_);
        if (squeeze)
            text_.squeeze();
        return std::move(text_);
    }

private:
    // The most units one character takes: \u-32768? has 9, and an escape is copied whole.
    static constexpr qsizetype MaxUnits = 9;
    static constexpr qsizetype Padding = qsizetype(std::size(Escape{}.units));

    char16_t* start() const { return start_; }

    // Room for count more units; returns where they go. The output grows by a quarter at least,
    // so that few documents grow more than once.
    char16_t* ensure(qsizetype count) {
        const qsizetype needed = size_ + count;
        if (needed > capacity_)
            resize(std::max(needed, capacity_ + capacity_ / 4));
        return start() + size_;
    }

    // Reserved first, so that the capacity is what is asked for and a large block is moved by
    // the system rather than copied.
    void resize(qsizetype capacity) {
        text_.reserve(capacity);
        text_.resize(capacity);
        capacity_ = capacity;
        start_ = reinterpret_cast<char16_t*>(text_.data());
    }

    static char16_t* widen(char16_t* out, std::string_view text) {
        return std::copy(text.begin(), text.end(), out);
    }

    // Digits written in place, from the last: numbers here are a few digits long, too short for a
    // copy to pay, and most have one or two.
    static char16_t* writeNumber(char16_t* out, int value) {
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
        qsizetype digits = 1;
        for (unsigned rest = magnitude; rest >= 10; rest /= 10)
            ++digits;
        char16_t* const end = out + digits;
        for (char16_t* digit = end; digit != out; magnitude /= 10)
            *--digit = char16_t(u'0' + magnitude % 10);
        return end;
    }

    static char16_t* put(char16_t* out, const Escape& escape) {
        std::memcpy(out, escape.units, sizeof escape.units);
        return out + escape.length;
    }

    // ASCII control characters and U+0000 by their code page, or a character the page lacks as
    // \uN?.
    static char16_t* unusual(char16_t* out, QChar character, const CodePage& page) {
        if (const std::optional<unsigned char> byte = page.toByte(character);
            byte && page.defines(*byte))
            return put(out, *byte != 0 ? textEscapes[*byte] : byteZero);
        *out++ = u'\\';
        *out++ = u'u';
        out = writeNumber(out, std::int16_t(character.unicode()));
        *out++ = u'?';
        return out;
    }

    QString text_;
    char16_t* start_ = nullptr; // the text's units, kept so that each write need not detach
    qsizetype size_ = 0;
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
        out_.reserve(expectedSize_ + expectedHeaderSize());
        writeHeader();
        for (const RichParagraph& paragraph : document_.paragraphs)
            writeParagraph(paragraph);
        out_.raw("}\r\n");
        return out_.finish();
    }

private:
    // The formats in the order they are written: runs with text, then the paragraph mark. The
    // size of the output is reckoned on the way: a unit for each ASCII character, a \'hh escape
    // for each other, and a few words of format for each run.
    void collectTables() {
        qsizetype formats = 0;
        for (const RichParagraph& paragraph : document_.paragraphs)
            formats += paragraph.runs.size() + 1;
        formats_.reserve(formats);
        for (const RichParagraph& paragraph : document_.paragraphs) {
            for (const TextRun& run : paragraph.runs) {
                if (run.text.isEmpty())
                    continue;
                formats_.append(writtenFormat(run.format, run.text));
                const auto nonAscii = std::count_if(run.text.begin(), run.text.end(),
                                                    [](QChar c) { return c.unicode() >= 0x80; });
                expectedSize_ += run.text.size() + 3 * nonAscii + 24;
            }
            formats_.append(writtenFormat(paragraph.markFormat, {}));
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
            out_.word("f", int(i));
            out_.word("fnil");
            if (font.charset != 0)
                out_.word("fcharset", font.charset);
            out_.text(font.name, *font.page, fontNameEscapes);
            out_.raw(";}");
        }
        out_.raw("}\r\n{\\colortbl ;");
        for (const OleColor color : colors_) {
            out_.word("red", int(color & 0xFF));
            out_.word("green", int((color >> 8) & 0xFF));
            out_.word("blue", int((color >> 16) & 0xFF));
            out_.raw(";");
        }
        out_.raw("}\r\n");
        out_.word("viewkind", 4);
        out_.word("uc", 1);
        out_.word("pard");
    }

    void writeParagraph(const RichParagraph& paragraph) {
        for (const TextRun& run : paragraph.runs) {
            if (run.text.isEmpty())
                continue;
            switchTo(formats_[nextFormat_++]);
            out_.text(run.text, *fonts_[current_.font].page);
        }
        switchTo(formats_[nextFormat_++]);
        out_.word("par");
        out_.raw("\r\n");
    }

    // Only what changes is written. A size that goes back to none has no word of its own, so
    // \plain resets everything and the rest is stated again.
    void switchTo(const WrittenFormat& next) {
        if (next == current_)
            return;
        if (next.halfPoints == 0 && current_.halfPoints != 0) {
            out_.word("plain");
            current_ = WrittenFormat{};
            current_.font = 0;
        }
        if (next.font != current_.font)
            out_.word("f", next.font);
        if (next.halfPoints != current_.halfPoints)
            out_.word("fs", next.halfPoints);
        if (next.color != current_.color)
            out_.word("cf", next.color);
        if (next.bold != current_.bold)
            out_.word(next.bold ? "b" : "b0");
        if (next.italic != current_.italic)
            out_.word(next.italic ? "i" : "i0");
        if (next.underline != current_.underline)
            out_.word(next.underline ? "ul" : "ulnone");
        if (next.strikethrough != current_.strikethrough)
            out_.word(next.strikethrough ? "strike" : "strike0");
        current_ = next;
    }

    const RichDocument& document_;
    const CodePage& page_;
    int lastCharset_ = 0;
    const CodePage* lastCharsetPage_ = nullptr;
    RtfOutput out_;
    Table<Font> fonts_;
    std::array<FontChoice, 8> fontChoices_;
    Table<OleColor> colors_;
    QVarLengthArray<WrittenFormat, 16> formats_;
    qsizetype expectedSize_ = 0;
    qsizetype nextFormat_ = 0;
    WrittenFormat current_;
};

} // namespace

namespace ReferenceRtf {

QString write(const RichDocument& document) {
    return DocumentWriter(document).write();
}

QString escape(QStringView text) {
    RtfOutput out;
    out.reserve(text.size() * 4);
    out.text(text, CodePage::greek());
    return out.finish();
}

} // namespace ReferenceRtf
