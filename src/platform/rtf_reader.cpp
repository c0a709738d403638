/*
 * Turns RTF or plain text into a RichDocument. Rtf::read tests for the RTF prefix: without it the
 * text is only split into paragraphs, with it a Reader walks the input once, as bytes or as UTF-16
 * units. The Reader's main loop hands groups, control sequences and text to handlers that share
 * one cursor, and formatting words change the state of the innermost group. Such changes are only
 * marked as pending; refresh() must run before text goes to the builder, as it turns the state
 * into a format and a code page. Font and colour tables are collected on the way and looked up
 * there by number.
 */
#include "rtf_reader.h"

#include "code_page.h"
#include "log_categories.h"
#include "rich_document_builder.h"
#include "rtf_conventions.h"
#include "rtf_keywords.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

using Rtf::Keyword;

// Groups nested deeper than this share the state of the deepest one kept, so the state stack
// stays small whatever the input.
constexpr std::size_t MaxDepth = 1000;
// A longer word is read to its end but treated as unknown.
constexpr std::size_t MaxWordLength = 32;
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

// One pass over the input with an explicit stack of group states; nothing recurses on the input.
template <typename Unit> class Reader {
public:
    Reader(const Unit* data, qsizetype size, const CharFormat& effects)
        : p_(data)
        , end_(data + size)
        , documentPage_(CodePage::windows(1252))
        , builder_(size) {
        // This pointer is dereferenced as the last resort of every page lookup, so it must never
        // be null. The Western page holds until the document names another.
        if (!documentPage_)
            documentPage_ = &CodePage::greek();
        // Only these four effects of the caller reach the document's own group. They act as a
        // starting point: \b0 or \plain in the text switches them off again.
        initial_.bold = effects.bold;
        initial_.italic = effects.italic;
        initial_.underline = effects.underline;
        initial_.strikethrough = effects.strikethrough;
    }

    RichDocument read() {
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
                // Sending visible escapes straight to visibleText lets a run such as \'e1\'e2 be
                // decoded in one loop. While fallback characters are being skipped, escapes must
                // take the slower path, where each is counted.
                if (startsHexEscape() && skipUnits_ == 0 && inVisibleText()) {
                    visibleText();
                } else {
                    ++p_;
                    controlSequence();
                }
            } else if (endsText(c)) {
                // Line breaks in the source, and other control characters, carry no text. They are
                // not counted as fallback characters either.
                ++p_;
            } else {
                text();
            }
        }
        if (!done_)
            qCDebug(lcRtf) << "the document ends before its closing brace";
        // Formatting that came after the last text is still pending here, and the builder has to
        // know it before it finishes.
        refresh();
        return builder_.finish();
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

    // Reads the number after a control word and returns whether there was one, with 0 if not. A
    // minus sign counts only when a digit follows; otherwise it stays in the input as text.
    std::pair<bool, int> parameter() {
        bool negative = false;
        if (p_ + 1 < end_ && *p_ == '-' && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        bool hasParameter = false;
        int value = 0;
        while (p_ < end_ && isDigit(*p_)) {
            hasParameter = true;
            // Further digits are dropped once the value exceeds 99,999,999, so it cannot overflow
            // an int: 1234567890 is read as 123456789. They are still consumed, or they would show
            // up as text.
            if (value <= MaxParameter / 10)
                value = value * 10 + int(*p_ - '0');
            ++p_;
        }
        // One space ends a control word and belongs to it, with or without a number; a second
        // space is text.
        if (p_ < end_ && *p_ == ' ')
            ++p_;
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

    void controlWord() {
        char word[MaxWordLength];
        std::size_t length = 0;
        bool tooLong = false;
        while (p_ < end_ && isLetter(*p_)) {
            if (length < MaxWordLength)
                word[length++] = char(*p_);
            else
                tooLong = true;
            // Letters beyond the limit are consumed too, so the tail of an overlong word does not
            // appear as text.
            ++p_;
        }
        const auto [hasParameter, value] = parameter();
        const Rtf::KeywordMeaning meaning =
            tooLong ? Rtf::KeywordMeaning{} : Rtf::lookupKeyword(std::string_view(word, length));
        // Comes before the skip test because the data has to be jumped even inside fallback text.
        // Otherwise its bytes would be read as braces and control words.
        if (meaning.keyword == Keyword::Binary) {
            skipBytes(value);
            if (skipUnits_ > 0)
                --skipUnits_;
            return;
        }
        // A whole control word, its number included, counts as one fallback character and has no
        // effect.
        if (skipUnits_ > 0) {
            --skipUnits_;
            return;
        }
        apply(meaning, hasParameter, value);
    }

    // \b and \b1 switch on, \b0 switches off.
    static bool switchedOn(bool hasParameter, int value) { return !hasParameter || value != 0; }

    // Cases that change the format or the font in use leave the switch with break and mark the
    // state as changed. The others return, either because the format does not depend on them or
    // because what they call marks it.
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
            // Ignored unless a font entry is open, so a stray word cannot alter a finished font.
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
            // Without a number the size is 24 half points, that is 12 points; the upper limit of
            // 3276 comes to 1638 points.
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
            // The number is usually written as a signed 16-bit value, so negative ones wrap: -3913
            // becomes 65536 - 3913 = 61623, or 0xF0B7. Values from 32768 to 65535 are taken as
            // they are, and anything outside both ranges becomes the replacement character.
            addCharacter(value < -0x8000 || value > 0xFFFF ? u'\uFFFD' : char16_t(value & 0xFFFF));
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

    // Checks all four units from the backslash on, so visibleText is sure to consume something
    // when it is called for an escape.
    bool startsHexEscape() const {
        return end_ - p_ >= 4 && p_[1] == '\'' && hexValue(p_[2]) >= 0 && hexValue(p_[3]) >= 0;
    }

    // The common case of text: plain characters and \'hh escapes in one format, decoded in one
    // loop straight into the builder's pending text, a chunk at a time. Each unit read gives at
    // most one character.
    void visibleText() {
        // Has to come first: it sets textPage_, which is null until the first refresh, and gives
        // the builder the format for this text.
        refresh();
        const CodePage& page = *textPage_;
        const Unit* p = p_;
        const qsizetype room = std::min<qsizetype>(end_ - p, TextChunk);
        const Unit* const stop = p + room;
        char16_t* const start = builder_.reserve(room);
        char16_t* out = start;
        while (p < stop) {
            const Unit c = *p;
            if (!endsText(c)) {
                *out++ = decode(c, page);
                // The test uses the end of the input, not of the chunk, so an escape that
                // straddles the chunk's end is read whole. The cursor may then pass stop by up to
                // three units, while the output still fits the reserved room.
                ++p;
            } else if (c == '\\' && end_ - p >= 4 && p[1] == '\'' && hexValue(p[2]) >= 0 &&
                       hexValue(p[3]) >= 0) {
                *out++ =
                    page.toChar(static_cast<unsigned char>(hexValue(p[2]) * 16 + hexValue(p[3])))
                        .unicode();
                p += 4;
            } else {
                break;
            }
        }
        // Escapes take four units for one character, so fewer characters than reserved may have
        // been written; the builder is told the real number.
        builder_.appended(out - start);
        p_ = p;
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
            builder_.append(c);
        } else if (group.destination == Destination::FontTable && fontNumber_ >= 0) {
            font_.name.append(QChar(c));
        }
    }

    void endParagraph() {
        const GroupState& group = state();
        // Breaks inside hidden text or a table vanish together with the text around them.
        if (group.destination != Destination::Text || group.hidden)
            return;
        refresh();
        builder_.endParagraph();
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

    // Brings the builder's format and the text code page up to date after the state changed.
    void refresh() {
        if (!dirty_ || stack_.empty())
            return;
        dirty_ = false;
        const GroupState& group = state();
        // The default font is resolved here and not when the text asks for it, because \deffN may
        // precede the font table. A number missing from the table leaves the format without a font
        // name.
        const auto found = fonts_.find(group.font == UseDefaultFont ? defaultFont_ : group.font);
        const Font* font = found == fonts_.end() ? nullptr : &found->second;
        textPage_ = &pageOf(font);
        CharFormat format;
        if (font) {
            format.fontName = font->name;
            format.charset = font->charset.value_or(0);
        }
        // Halves survive: 23 gives 11.5 points, and 0 stays 0.
        format.size = group.halfPoints / 2.0;
        format.bold = group.bold;
        format.italic = group.italic;
        format.underline = group.underline;
        format.strikethrough = group.strikethrough;
        // \cf0 is the automatic colour, whatever the table's first entry says.
        if (group.color > 0 && group.color < qsizetype(colors_.size()))
            format.color = colors_[std::size_t(group.color)];
        builder_.setFormat(std::move(format));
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
        // Done only now so that \cpgN wins over \fcharsetN, whichever of them comes first.
        if (!font_.page && font_.charset)
            font_.page = Rtf::codePageOfCharset(*font_.charset);
        // A number defined twice keeps its last definition.
        fonts_.insert_or_assign(fontNumber_, std::move(font_));
        font_ = Font{};
        fontNumber_ = -1;
        dirty_ = true;
    }

    void fontNameText() {
        // Text outside an open entry, such as a space after the semicolon, is dropped.
        for (; p_ < end_ && !endsText(*p_); ++p_) {
            if (*p_ == ';') {
                commitFont();
                continue;
            }
            if (fontNumber_ >= 0)
                font_.name.append(QChar(decode(*p_, pageOf(&font_))));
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
    std::vector<GroupState> stack_;
    std::size_t overflow_ = 0;
    bool done_ = false;
    // Counts units, escapes and control words alike, one each.
    int skipUnits_ = 0; // fallback characters still to skip after \uN

    const CodePage* documentPage_;
    const CodePage* textPage_ = nullptr;
    int defaultFont_ = 0;
    std::map<int, Font> fonts_;
    Font font_; // the font table entry being read
    // -1 while no entry is open.
    int fontNumber_ = -1;
    std::size_t fontDepth_ = 0;
    std::vector<std::optional<OleColor>> colors_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colorHasComponent_ = false;

    RichDocumentBuilder builder_;
    // Starts true so that the first refresh sets textPage_ even if no formatting word came before
    // the text.
    bool dirty_ = true;
};

// CR, LF and CR LF each end a paragraph. An empty line becomes a paragraph without runs, a break
// at the very end adds no further paragraph, and empty text gives a document with none.
RichDocument plainTextDocument(QStringView text, const CharFormat& effects) {
    CharFormat format;
    format.bold = effects.bold;
    format.italic = effects.italic;
    format.underline = effects.underline;
    format.strikethrough = effects.strikethrough;
    RichDocument document;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        RichParagraph paragraph;
        if (end > start)
            paragraph.runs.append(TextRun{text.sliced(start, end - start).toString(), format});
        document.paragraphs.append(std::move(paragraph));
        // Steps onto the LF of a CR LF pair, which would otherwise count as a second break.
        if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    return document;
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
    if (looksLikeRtf(rtf))
        return Reader<unsigned char>(reinterpret_cast<const unsigned char*>(rtf.data()), rtf.size(),
                                     {})
            .read();
    // Stateless makes a sequence cut off at the end count as an error instead of being held back
    // for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works lazily: converting to QString here is what runs it, so hasError() means
    // something only afterwards.
    const QString text = utf8.decode(rtf);
    if (utf8.hasError())
        qCDebug(lcRtf) << "plain text that is not UTF-8, read in the Greek code page";
    return plainTextDocument(utf8.hasError() ? CodePage::greek().decode(rtf) : text, {});
}

RichDocument read(QStringView rtf) {
    return read(rtf, CharFormat{});
}

// For RTF the effects are the state its outermost group starts from; for plain text they format
// every run.
RichDocument read(QStringView rtf, const CharFormat& effects) {
    if (looksLikeRtf(rtf))
        return Reader<char16_t>(rtf.utf16(), rtf.size(), effects).read();
    return plainTextDocument(rtf, effects);
}

} // namespace Rtf
