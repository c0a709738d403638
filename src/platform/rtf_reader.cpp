// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rtf_reader.h"

#include "code_page.h"
#include "log_categories.h"
#include "rich_document_builder.h"
#include "rtf_conventions.h"
#include "rtf_keywords.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

namespace {

using Rtf::Keyword;

// Groups nested deeper than this share the state of the deepest one kept, so the state stack
// stays small whatever the input.
constexpr qsizetype MaxDepth = 1000;
constexpr int MaxParameter = 999'999'999;
// Cannot clash with a font number from the input, because those are raised to at least 0.
constexpr int UseDefaultFont = -1;
constexpr int MaxUnicodeSkip = 16;
// Bounds what one call of visibleText reserves in the builder; longer text takes several rounds of
// the main loop.
constexpr qsizetype TextChunk = 4096;

// Where the text of a group goes. Hidden is for content that is not document text, as in \object,
// and is separate from the hidden flag that \v sets on a group.
enum class Destination : std::uint8_t { Text, FontTable, ColorTable, Hidden };

// An opening brace copies this and a closing brace drops the copy, which undoes whatever the group
// changed. A size of 0 means that none was given, and colour 0 is the automatic one.
struct GroupState {
    int font = UseDefaultFont;
    int halfPoints = 0;
    int color = 0;
    int unicodeSkip = 1;
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool hidden = false;
};

// An entry of the font table. The character set stays unset when none is declared, which differs
// from a declared 0: that one names the Western page, while no declaration means the document's
// page.
struct Font {
    QString name;
    std::optional<int> charset;
    // From \cpg, ahead of the character set; from the character set once the entry is complete.
    const CodePage* page = nullptr;
};

template <typename Unit> bool isLetter(Unit c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
template <typename Unit> bool isDigit(Unit c) {
    return c >= '0' && c <= '9';
}
constexpr std::array<std::int8_t, 256> hexDigits = [] {
    std::array<std::int8_t, 256> digits{};
    digits.fill(-1);
    for (int i = 0; i < 10; ++i)
        digits['0' + i] = std::int8_t(i);
    for (int i = 0; i < 6; ++i) {
        digits['a' + i] = std::int8_t(10 + i);
        digits['A' + i] = std::int8_t(10 + i);
    }
    return digits;
}();
// Gives -1 for anything but a hex digit. The bound matters for UTF-16 input, whose units can
// exceed the 256 entries of the table.
template <typename Unit> int hexValue(Unit c) {
    return c < 256 ? hexDigits[c] : -1;
}
// Units that end a stretch of plain text: control characters other than tab are not text.
constexpr std::array<bool, 256> textEnds = [] {
    std::array<bool, 256> ends{};
    for (int c = 0; c < 0x20; ++c)
        ends[c] = c != '\t';
    ends['\\'] = ends['{'] = ends['}'] = true;
    return ends;
}();
// Units above 255 occur only in UTF-16 input and are always text.
template <typename Unit> bool endsText(Unit c) {
    return c < 256 && textEnds[c];
}

// The page a document is in until it names one; found once, since every document needs it.
const CodePage& westernPage() {
    static const CodePage* const page = [] {
        const CodePage* western = CodePage::windows(1252);
        return western ? western : &CodePage::greek();
    }();
    return *page;
}

// Takes the characters of a document for a TextReceiver, a chunk at a time, and nothing else.
class TextSink {
public:
    explicit TextSink(Rtf::TextReceiver& receiver)
        : receiver_(receiver)
        , buffer_(new char16_t[Capacity]) {}

    char16_t* reserve(qsizetype count) {
        if (size_ + count > Capacity)
            flush();
        return buffer_.get() + size_;
    }
    void appended(qsizetype count) { size_ += count; }
    void append(char16_t c) {
        *reserve(1) = c;
        ++size_;
    }
    void append(QStringView text) {
        flush();
        if (text.isEmpty())
            return;
        receiver_.characters(text);
        paragraphHasText_ = true;
    }
    void endParagraph() {
        flush();
        receiver_.paragraphEnd();
        paragraphHasText_ = false;
    }
    // As with a document, a last paragraph without a mark of its own counts only with characters.
    void finish() {
        flush();
        if (paragraphHasText_)
            receiver_.paragraphEnd();
    }

private:
    // Larger than any stretch the reader asks room for.
    static constexpr qsizetype Capacity = 4 * TextChunk;

    void flush() {
        if (size_ == 0)
            return;
        receiver_.characters(QStringView(buffer_.get(), size_));
        size_ = 0;
        paragraphHasText_ = true;
    }

    Rtf::TextReceiver& receiver_;
    std::unique_ptr<char16_t[]> buffer_;
    qsizetype size_ = 0;
    bool paragraphHasText_ = false;
};

// One pass over the input with an explicit stack of group states; nothing recurses on the input.
// The sink takes the text: a RichDocumentBuilder with the formats of its runs, or a TextSink.
template <typename Unit, typename Sink> class Reader {
public:
    Reader(const Unit* data, qsizetype size, const CharFormat& effects, Sink& sink)
        : p_(data)
        , end_(data + size)
        , documentPage_(&westernPage())
        , sink_(sink) {
        initial_.bold = effects.bold;
        initial_.italic = effects.italic;
        initial_.underline = effects.underline;
        initial_.strikethrough = effects.strikethrough;
    }

    void read() {
        // The state stack holds the document's own group from its brace on and is never emptied.
        while (p_ < end_ && *p_ != '{')
            ++p_;
        while (p_ < end_ && !done_) {
            const Unit c = *p_;
            if (c == '{') {
                ++p_;
                openGroup();
            } else if (c == '}') {
                ++p_;
                closeGroup();
            } else if (c == '\\') {
                if (skipUnits_ == 0 && startsInlineEscape() && inVisibleText()) {
                    visibleText();
                } else {
                    ++p_;
                    controlSequence();
                }
            } else if (endsText(c)) {
                ++p_;
            } else {
                text();
            }
        }
        if (!done_)
            qCDebug(lcRtf) << "the document ends before its closing brace";
        refresh();
    }

private:
    GroupState& state() { return stack_.back(); }

    void openGroup() {
        skipUnits_ = 0;
        if (stack_.empty())
            stack_.push_back(initial_);
        else if (stack_.size() < MaxDepth)
            stack_.push_back(stack_.back());
        else {
            if (overflow_ == 0)
                qCDebug(lcRtf) << "groups nested deeper than" << MaxDepth << "read as their parent";
            // Counting these groups lets their closing braces be matched without a stack entry.
            ++overflow_;
        }
    }

    void closeGroup() {
        skipUnits_ = 0;
        // Must come before the stack is touched: the innermost open groups are the counted ones,
        // which have no state of their own to pop.
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.size() == 1) {
            done_ = true; // the document has closed; whatever follows is not part of it
            return;
        }
        // Saves an entry that lacks its closing semicolon. Only the group in which \fN stood may
        // do so: with {\f0{\*\panose ...}Arial;} the inner brace closes one level deeper, so the
        // entry stays open for its name.
        if (state().destination == Destination::FontTable && stack_.size() == fontDepth_)
            commitFont();
        stack_.pop_back();
        dirty_ = true;
    }

    // Skips the rest of the current group without looking inside, as a reader does with a
    // destination it does not know; only braces and \bin data need care.
    void skipGroup() {
        // In the document's own group a skipped word is ignored, since obeying it would drop all
        // the rest of the text.
        if (stack_.size() < 2 && overflow_ == 0)
            return;
        // Starts at 1 for the group that is already open.
        int depth = 1;
        while (p_ < end_) {
            const Unit c = *p_++;
            if (c == '\\') {
                // The unit after a backslash is passed over, so \{ and \} do not count as braces.
                // \binN needs its data jumped as well, because raw data may contain any brace.
                if (p_ < end_ && *p_ == 'b' && startsBinary())
                    skipBinary();
                else if (p_ < end_)
                    ++p_;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                // The brace just consumed belongs to a group that openGroup recorded, so the stack
                // or the overflow count has to be lowered for it.
                closeGroup();
                return;
            }
        }
    }

    // Expects the cursor on the 'b', after the backslash. Requiring a number keeps longer words
    // that merely begin with "bin" from matching.
    bool startsBinary() const {
        if (end_ - p_ < 4 || p_[1] != 'i' || p_[2] != 'n')
            return false;
        return isDigit(p_[3]) || p_[3] == '-';
    }

    void skipBinary() {
        p_ += 3;
        skipBytes(parameter().second);
    }

    // Counts input units and stops at the end of the input, however large the number; zero and
    // negative counts skip nothing.
    void skipBytes(int count) {
        if (count > 0)
            p_ += std::min<qsizetype>(count, end_ - p_);
    }

    std::pair<bool, int> parameter() {
        const Unit* p = p_;
        bool negative = false;
        if (end_ - p > 1 && *p == '-' && isDigit(p[1])) {
            negative = true;
            ++p;
        }
        const Unit* const digits = p;
        int value = 0;
        for (; p < end_ && isDigit(*p); ++p) {
            if (value <= MaxParameter / 10)
                value = value * 10 + int(*p - '0');
        }
        const bool hasParameter = p != digits;
        if (p < end_ && *p == ' ')
            ++p;
        p_ = p;
        return {hasParameter, negative ? -value : value};
    }

    // Called with the cursor just past the backslash, which may have been the last unit.
    void controlSequence() {
        if (p_ == end_)
            return;
        if (isLetter(*p_)) {
            controlWord();
            return;
        }
        const Unit c = *p_++;
        if (c == '\'') {
            hexEscape();
            return;
        }
        // A control symbol counts as one fallback character, whatever it stands for.
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            addCharacter(char16_t(c));
            break;
        case '~':
            addCharacter(u'\u00A0');
            break;
        case '_':
            addCharacter(u'\u2011');
            break;
        case '\t':
            addCharacter(u'\t');
            break;
        case '*':
            // The word after \* is not looked up: the group is dropped even if the table knows the
            // word.
            skipGroup();
            break;
        case '\r':
        case '\n':
            // A backslash before a line break works like \par. With CR LF the backslash takes only
            // the CR, and the main loop drops the LF, so there is one new paragraph and not two.
            endParagraph();
            break;
        default: // \- optional hyphen, \: and \| index marks, and unknown symbols
            break;
        }
    }

    // A broken escape yields no character; reading goes on at the first unit that is not a hex
    // digit. For \'e1 the digits give 14 * 16 + 1 = 225, which the current page turns into a
    // character.
    void hexEscape() {
        const int high = p_ < end_ ? hexValue(*p_) : -1;
        if (high < 0)
            return;
        ++p_;
        const int low = p_ < end_ ? hexValue(*p_) : -1;
        if (low < 0)
            return;
        ++p_;
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        addCharacter(
            pageForEscapes().toChar(static_cast<unsigned char>(high * 16 + low)).unicode());
    }

    // The letters are gathered packed as they are read, so that the lookup finds most words in
    // one comparison.
    void controlWord() {
        const Unit* const word = p_;
        const Unit* p = p_;
        std::uint64_t letters = 0;
        for (; p < end_ && isLetter(*p); ++p)
            letters = Rtf::packLetter(letters, std::size_t(p - word), char(*p));
        p_ = p;
        const std::size_t length = std::size_t(p - word);
        const auto [hasParameter, value] = parameter();
        const Rtf::KeywordMeaning meaning = keyword(word, length, letters);
        if (meaning.keyword == Keyword::Binary) {
            skipBytes(value);
            if (skipUnits_ > 0)
                --skipUnits_;
            return;
        }
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        apply(meaning, hasParameter, value);
    }

    static Rtf::KeywordMeaning keyword(const Unit* word, std::size_t length,
                                       std::uint64_t letters) {
        if constexpr (sizeof(Unit) == 1) {
            return Rtf::lookupKeyword({reinterpret_cast<const char*>(word), length}, letters);
        } else {
            if (length > Rtf::MaxKeywordLength)
                return {};
            // The lookup reads only the letters past the packed ones from the word.
            char narrowed[Rtf::MaxKeywordLength];
            if (length > Rtf::PackedLetters)
                std::copy(word + Rtf::PackedLetters, word + length, narrowed + Rtf::PackedLetters);
            return Rtf::lookupKeyword({narrowed, length}, letters);
        }
    }

    // \b and \b1 switch on, \b0 switches off.
    static bool switchedOn(bool hasParameter, int value) { return !hasParameter || value != 0; }

    void apply(Rtf::KeywordMeaning meaning, bool hasParameter, int value) {
        GroupState& group = state();
        switch (meaning.keyword) {
        case Keyword::Unknown:
        case Keyword::Binary:
            return;
        case Keyword::Ansi:
            setDocumentPage(meaning.symbol);
            return;
        case Keyword::AnsiCodePage:
            setDocumentPage(value);
            return;
        case Keyword::DefaultFont:
            defaultFont_ = std::max(value, 0);
            break;
        case Keyword::FontTable:
            setDestination(Destination::FontTable);
            return;
        case Keyword::ColorTable:
            setDestination(Destination::ColorTable);
            return;
        case Keyword::Skipped:
            skipGroup();
            return;
        case Keyword::Object:
            setDestination(Destination::Hidden);
            return;
        case Keyword::Result:
            setDestination(Destination::Text);
            return;
        case Keyword::Font:
            if (group.destination == Destination::FontTable)
                startFont(std::max(value, 0));
            else
                group.font = std::max(value, 0);
            break;
        case Keyword::FontCharset:
            if (fontNumber_ >= 0)
                font_.charset = value;
            return;
        case Keyword::FontCodePage:
            if (fontNumber_ >= 0)
                font_.page = CodePage::windows(value);
            return;
        case Keyword::Red:
        case Keyword::Green:
        case Keyword::Blue:
            colorComponent(meaning.keyword, value);
            return;
        case Keyword::FontSize:
            group.halfPoints = std::clamp(hasParameter ? value : 24, 0, Rtf::MaxHalfPoints);
            break;
        case Keyword::Bold:
            group.bold = switchedOn(hasParameter, value);
            break;
        case Keyword::Italic:
            group.italic = switchedOn(hasParameter, value);
            break;
        case Keyword::Underline:
            group.underline = switchedOn(hasParameter, value);
            break;
        case Keyword::UnderlineNone:
            group.underline = false;
            break;
        case Keyword::Strikethrough:
            group.strikethrough = switchedOn(hasParameter, value);
            break;
        case Keyword::Hidden:
            group.hidden = switchedOn(hasParameter, value);
            break;
        case Keyword::Color:
            group.color = std::max(value, 0);
            break;
        case Keyword::Plain:
            group.font = UseDefaultFont;
            group.halfPoints = 0;
            group.color = 0;
            group.bold = group.italic = group.underline = group.strikethrough = false;
            group.hidden = false;
            break;
        case Keyword::Paragraph:
            endParagraph();
            return;
        case Keyword::Character:
            addCharacter(meaning.symbol);
            return;
        case Keyword::Unicode:
            if (!hasParameter)
                return;
            addCharacter(unicodeCharacter(value));
            skipUnits_ = group.unicodeSkip;
            return;
        case Keyword::UnicodeSkip:
            group.unicodeSkip = std::clamp(hasParameter ? value : 1, 0, MaxUnicodeSkip);
            return;
        }
        dirty_ = true;
    }

    void setDocumentPage(int number) {
        // A number without a known page leaves the previous page in force.
        if (const CodePage* page = CodePage::windows(number))
            documentPage_ = page;
        // Fonts that name no page of their own fall back on this one, so the text page may have
        // changed.
        dirty_ = true;
    }

    // Destinations start groups; the document's own group keeps its text.
    void setDestination(Destination destination) {
        if (stack_.size() >= 2 || overflow_ > 0)
            state().destination = destination;
    }

    bool inVisibleText() {
        const GroupState& group = state();
        return group.destination == Destination::Text && !group.hidden;
    }

    // Told by the unit after the backslash, which is most often the first letter of a word.
    bool startsInlineEscape() const {
        if (end_ - p_ < 2)
            return false;
        switch (p_[1]) {
        case '\'':
            return hexEscapeAt(p_) >= 0;
        case '\\':
        case '{':
        case '}':
            return true;
        case 'u':
            return startsUnicodeEscape(p_);
        default:
            return false;
        }
    }

    // The common case of text: plain characters, \'hh and \uN escapes and escaped braces and
    // backslashes in one format, decoded in one loop straight into the builder's pending text, a
    // chunk at a time. Each unit read gives at most one character.
    void visibleText() {
        refresh();
        const CodePage& page = *textPage_;
        const Unit* p = p_;
        const qsizetype room = std::min<qsizetype>(end_ - p, TextChunk);
        const Unit* const stop = p + room;
        char16_t* const start = sink_.reserve(room);
        char16_t* out = start;
        while (p < stop) {
            const Unit c = *p;
            if (!endsText(c)) {
                *out++ = decode(c, page);
                ++p;
                continue;
            }
            if (c != '\\' || end_ - p < 2)
                break;
            const Unit next = p[1];
            if (next == '\'') {
                const int byte = hexEscapeAt(p);
                if (byte < 0)
                    break;
                *out++ = page.toChar(static_cast<unsigned char>(byte)).unicode();
                p += 4;
            } else if (next == '\\' || next == '{' || next == '}') {
                *out++ = char16_t(next);
                p += 2;
            } else if (next == 'u' && startsUnicodeEscape(p)) {
                p_ = p + 2;
                *out++ = unicodeCharacter(parameter().second);
                p = skipFallback(p_);
                if (skipUnits_ > 0)
                    break;
            } else {
                break;
            }
        }
        sink_.appended(out - start);
        p_ = p;
    }

    // The byte of a \'hh escape at p, or -1.
    int hexEscapeAt(const Unit* p) const {
        if (end_ - p < 4 || p[1] != '\'')
            return -1;
        const int high = hexValue(p[2]);
        const int low = hexValue(p[3]);
        return high < 0 || low < 0 ? -1 : high * 16 + low;
    }

    bool startsUnicodeEscape(const Unit* p) const {
        return end_ - p >= 3 && p[1] == 'u' &&
               (isDigit(p[2]) || (p[2] == '-' && end_ - p >= 4 && isDigit(p[3])));
    }

    static char16_t unicodeCharacter(int value) {
        return value < -0x8000 || value > 0xFFFF ? u'\uFFFD' : char16_t(value & 0xFFFF);
    }

    // Passes over the fallback of a \uN escape when it is the usual one plain character or \'hh
    // escape; any other fallback is left to skipUnits_.
    const Unit* skipFallback(const Unit* p) {
        const int skip = state().unicodeSkip;
        if (skip == 1 && p < end_ && !endsText(*p))
            return p + 1;
        if (skip == 1 && hexEscapeAt(p) >= 0)
            return p + 4;
        skipUnits_ = skip;
        return p;
    }

    // Plain characters up to the next control sequence, group or line break.
    void text() {
        // Skips one unit per call; the main loop comes back for the rest, since a fallback may mix
        // plain units with escapes.
        if (skipUnits_ > 0) {
            --skipUnits_;
            ++p_;
            return;
        }
        const GroupState& group = state();
        switch (group.destination) {
        case Destination::Text:
            if (!group.hidden) {
                visibleText();
                return;
            }
            break;
        case Destination::FontTable:
            fontNameText();
            return;
        case Destination::ColorTable:
            // Only the semicolons matter here, as the components arrive through control words.
            for (; p_ < end_ && !endsText(*p_); ++p_) {
                if (*p_ == ';')
                    commitColor();
            }
            return;
        case Destination::Hidden:
            break;
        }
        while (p_ < end_ && !endsText(*p_))
            ++p_;
    }

    // UTF-16 units above 0xFF are already characters. Lower ones are treated as bytes of the page,
    // just as in byte input.
    static char16_t decode(Unit c, const CodePage& page) {
        if constexpr (sizeof(Unit) > 1) {
            if (c > 0xFF)
                return c;
        }
        return page.toChar(static_cast<unsigned char>(c)).unicode();
    }

    // A character from an escape or a symbol word, where the current destination wants it.
    void addCharacter(char16_t c) {
        const GroupState& group = state();
        if (group.destination == Destination::Text && !group.hidden) {
            refresh();
            sink_.append(c);
        } else if (group.destination == Destination::FontTable && fontNumber_ >= 0) {
            font_.name.append(QChar(c));
        }
    }

    void endParagraph() {
        const GroupState& group = state();
        if (group.destination != Destination::Text || group.hidden)
            return;
        refresh();
        sink_.endParagraph();
    }

    // The order is the entry's own page, then the one its character set names, then the
    // document's.
    const CodePage& pageOf(const Font* font) const {
        if (!font)
            return *documentPage_;
        return font->page ? *font->page : Rtf::fontCodePage(font->charset, *documentPage_);
    }

    // A font's name is decoded in the page of that same font, so \fcharsetN or \cpgN only affects
    // the part of the name that follows it.
    const CodePage& pageForEscapes() {
        if (state().destination == Destination::FontTable)
            return pageOf(fontNumber_ >= 0 ? &font_ : nullptr);
        refresh();
        return *textPage_;
    }

    // Brings the sink's format and the text code page up to date after the state changed.
    void refresh() {
        if (!dirty_ || stack_.empty())
            return;
        dirty_ = false;
        const GroupState& group = state();
        const Font* font = findFont(group.font == UseDefaultFont ? defaultFont_ : group.font);
        textPage_ = &pageOf(font);
        if constexpr (!std::is_same_v<Sink, TextSink>)
            sink_.setFormat(formatOf(group, font));
    }

    CharFormat formatOf(const GroupState& group, const Font* font) const {
        // \cf0 is the automatic colour, whatever the table's first entry says.
        const bool colored = group.color > 0 && group.color < qsizetype(colors_.size());
        return CharFormat{font ? font->name : QString(),
                          group.halfPoints / 2.0,
                          group.bold,
                          group.italic,
                          group.underline,
                          group.strikethrough,
                          colored ? colors_[group.color] : std::nullopt,
                          font ? font->charset.value_or(0) : 0};
    }

    // Fonts are kept in order of number, which is nearly always the order the table lists them.
    auto fontAt(int number) {
        return std::lower_bound(
            fonts_.begin(), fonts_.end(), number,
            [](const std::pair<int, Font>& font, int wanted) { return font.first < wanted; });
    }

    const Font* findFont(int number) {
        // Tables number their fonts from 0, so the number is nearly always the place.
        if (number >= 0 && number < fonts_.size() && fonts_[number].first == number)
            return &fonts_[number].second;
        const auto found = fontAt(number);
        return found != fonts_.end() && found->first == number ? &found->second : nullptr;
    }

    void startFont(int number) {
        // Closes a previous entry that had no semicolon before its fields are overwritten.
        commitFont();
        fontNumber_ = number;
        fontDepth_ = stack_.size();
        font_ = Font{};
    }

    void commitFont() {
        if (fontNumber_ < 0)
            return;
        font_.name = font_.name.trimmed();
        if (!font_.page && font_.charset)
            font_.page = Rtf::codePageOfCharset(*font_.charset);
        const auto found = fontAt(fontNumber_);
        if (found != fonts_.end() && found->first == fontNumber_)
            found->second = std::move(font_);
        else
            fonts_.insert(found, {fontNumber_, std::move(font_)});
        font_ = Font{};
        fontNumber_ = -1;
        dirty_ = true;
    }

    // A name's letters up to its ';' decoded at once; any after it belong to no font.
    void fontNameText() {
        if (fontNumber_ >= 0) {
            const CodePage& page = pageOf(&font_);
            const Unit* const start = p_;
            while (p_ < end_ && !endsText(*p_) && *p_ != ';')
                ++p_;
            const qsizetype had = font_.name.size();
            font_.name.resize(had + (p_ - start));
            std::transform(start, p_, font_.name.begin() + had,
                           [&](Unit c) { return QChar(decode(c, page)); });
        }
        for (; p_ < end_ && !endsText(*p_); ++p_) {
            if (*p_ == ';')
                commitFont();
        }
    }

    void colorComponent(Keyword component, int value) {
        const int level = std::clamp(value, 0, 255);
        if (component == Keyword::Red)
            red_ = level;
        else if (component == Keyword::Green)
            green_ = level;
        else
            blue_ = level;
        colorHasComponent_ = true;
    }

    void commitColor() {
        // Red lies in the lowest byte: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
        // An entry without any component is kept as "no colour" so that later entries keep their
        // numbers, as with the lone semicolon that often opens the table.
        colors_.push_back(colorHasComponent_
                              ? std::optional<OleColor>(OleColor(red_) | (OleColor(green_) << 8) |
                                                        (OleColor(blue_) << 16))
                              : std::nullopt);
        // Without the reset, the next entry would inherit the components it leaves out.
        red_ = green_ = blue_ = 0;
        colorHasComponent_ = false;
        dirty_ = true;
    }

    const Unit* p_;
    const Unit* const end_;
    GroupState initial_; // the document's own group starts from it
    // Small documents, which most are, allocate none of these.
    QVarLengthArray<GroupState, 32> stack_;
    std::size_t overflow_ = 0;
    bool done_ = false;
    // Counts units, escapes and control words alike, one each.
    int skipUnits_ = 0; // fallback characters still to skip after \uN

    const CodePage* documentPage_;
    const CodePage* textPage_ = nullptr;
    int defaultFont_ = 0;
    QVarLengthArray<std::pair<int, Font>, 8> fonts_;
    Font font_; // the font table entry being read
    int fontNumber_ = -1;
    qsizetype fontDepth_ = 0;
    QVarLengthArray<std::optional<OleColor>, 16> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorHasComponent_ = false;

    Sink& sink_;
    // Starts true so that the first refresh sets textPage_ even if no formatting word came before
    // the text.
    bool dirty_ = true;
};

// Text that is not RTF is one paragraph per line.
template <typename Line> void forEachLine(QStringView text, Line line) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        line(text.sliced(start, end - start));
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

RichDocument plainTextDocument(QStringView text, const CharFormat& effects) {
    CharFormat format;
    format.bold = effects.bold;
    format.italic = effects.italic;
    format.underline = effects.underline;
    format.strikethrough = effects.strikethrough;
    RichDocument document;
    forEachLine(text, [&](QStringView line) {
        RichParagraph paragraph;
        if (!line.isEmpty())
            paragraph.runs.append(TextRun{line.toString(), format});
        document.paragraphs.append(std::move(paragraph));
    });
    return document;
}

void readPlainText(QStringView text, TextSink& sink) {
    forEachLine(text, [&](QStringView line) {
        sink.append(line);
        sink.endParagraph();
    });
}

// Bytes that are not RTF, read as UTF-8 or, failing that, in the Greek code page.
QString plainTextOf(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    qCDebug(lcRtf) << "plain text that is not UTF-8, read in the Greek code page";
    return CodePage::greek().decode(bytes);
}

template <typename Sink> void readRtf(QByteArrayView rtf, Sink& sink) {
    Reader<unsigned char, Sink>(reinterpret_cast<const unsigned char*>(rtf.data()), rtf.size(), {},
                                sink)
        .read();
}

} // namespace

namespace Rtf {

// The prefix must be the very first thing in the text; after a leading space or in capitals it is
// taken as plain text.
bool looksLikeRtf(QStringView text) {
    return text.startsWith(u"{\\rtf");
}

bool looksLikeRtf(QByteArrayView bytes) {
    return bytes.startsWith("{\\rtf");
}

RichDocument read(QByteArrayView rtf) {
    if (!looksLikeRtf(rtf))
        return plainTextDocument(plainTextOf(rtf), {});
    RichDocumentBuilder builder(rtf.size());
    readRtf(rtf, builder);
    return builder.finish();
}

RichDocument read(QStringView rtf) {
    return read(rtf, CharFormat{});
}

RichDocument read(QStringView rtf, const CharFormat& effects) {
    if (!looksLikeRtf(rtf))
        return plainTextDocument(rtf, effects);
    RichDocumentBuilder builder(rtf.size());
    Reader<char16_t, RichDocumentBuilder>(rtf.utf16(), rtf.size(), effects, builder).read();
    return builder.finish();
}

void readText(QByteArrayView rtf, TextReceiver& receiver) {
    TextSink sink(receiver);
    if (looksLikeRtf(rtf))
        readRtf(rtf, sink);
    else
        readPlainText(plainTextOf(rtf), sink);
    sink.finish();
}

} // namespace Rtf
