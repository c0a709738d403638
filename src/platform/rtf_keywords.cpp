/*
 * Finds what an RTF control word means to the reader, through a hash table laid out at compile
 * time. The entries pair each word with its meaning and stay in alphabetical order, while a second
 * array holds indices into them at the slots their hashes choose. lookupKeyword hashes the word it
 * is given, walks the slots from there and compares until it meets the word or a free slot.
 * Building and lookup must use the same hash and the same step to the next slot, or words already
 * stored would no longer be found.
 */
#include "rtf_keywords.h"

#include <algorithm>
#include <array>

namespace Rtf {
namespace {

// A word is stored without its backslash, and matching is case-sensitive.
struct Entry {
    std::string_view word;
    KeywordMeaning meaning;
};

// The reader drops the whole group in which such a word appears, so only words that open a
// destination belong here.
constexpr Entry skipped(std::string_view word) {
    return {word, {Keyword::Skipped, 0}};
}
constexpr Entry character(std::string_view word, char16_t c) {
    return {word, {Keyword::Character, c}};
}
// The symbol matters only for Ansi words, as a code page number, and for Character words. \cell
// uses the latter to become a tab, so the cells of a row stay apart in the text.
constexpr Entry plain(std::string_view word, Keyword keyword, std::uint16_t symbol = 0) {
    return {word, {keyword, symbol}};
}

// Sorted by word, so that a missing or doubled word is easy to see.
constexpr std::array entries{
    skipped("aftncn"),
    skipped("aftnsep"),
    skipped("aftnsepc"),
    skipped("annotation"),
    plain("ansi", Keyword::Ansi, 1252),
    plain("ansicpg", Keyword::AnsiCodePage),
    skipped("atnauthor"),
    skipped("atndate"),
    skipped("atnicn"),
    skipped("atnid"),
    skipped("atnparent"),
    skipped("atnref"),
    skipped("atntime"),
    skipped("atrfend"),
    skipped("atrfstart"),
    skipped("author"),
    plain("b", Keyword::Bold),
    skipped("background"),
    plain("bin", Keyword::Binary),
    skipped("bkmkend"),
    skipped("bkmkstart"),
    plain("blue", Keyword::Blue),
    character("bullet", u'\u2022'),
    skipped("buptim"),
    plain("cell", Keyword::Character, u'\t'),
    plain("cf", Keyword::Color),
    skipped("colorschememapping"),
    plain("colortbl", Keyword::ColorTable),
    skipped("comment"),
    skipped("company"),
    plain("cpg", Keyword::FontCodePage),
    skipped("creatim"),
    skipped("datafield"),
    skipped("datastore"),
    plain("deff", Keyword::DefaultFont),
    skipped("do"),
    skipped("doccomm"),
    skipped("docvar"),
    character("emdash", u'\u2014'),
    character("emspace", u'\u2003'),
    character("endash", u'\u2013'),
    character("enspace", u'\u2002'),
    plain("f", Keyword::Font),
    skipped("falt"),
    plain("fcharset", Keyword::FontCharset),
    skipped("filetbl"),
    skipped("fldinst"),
    skipped("fontemb"),
    skipped("fontfile"),
    plain("fonttbl", Keyword::FontTable),
    skipped("footer"),
    skipped("footerf"),
    skipped("footerl"),
    skipped("footerr"),
    skipped("footnote"),
    plain("fs", Keyword::FontSize),
    skipped("ftncn"),
    skipped("ftnsep"),
    skipped("ftnsepc"),
    skipped("generator"),
    plain("green", Keyword::Green),
    skipped("header"),
    skipped("headerf"),
    skipped("headerl"),
    skipped("headerr"),
    skipped("hlinkbase"),
    plain("i", Keyword::Italic),
    skipped("info"),
    skipped("keywords"),
    skipped("latentstyles"),
    character("ldblquote", u'\u201C'),
    plain("line", Keyword::Paragraph),
    skipped("listoverridetable"),
    skipped("listtable"),
    character("lquote", u'\u2018'),
    character("ltrmark", u'\u200E'),
    plain("mac", Keyword::Ansi, 10000),
    skipped("manager"),
    skipped("mmathPr"),
    skipped("nonshppict"),
    skipped("objclass"),
    skipped("objdata"),
    plain("object", Keyword::Object),
    skipped("objname"),
    skipped("operator"),
    plain("page", Keyword::Paragraph),
    skipped("panose"),
    plain("par", Keyword::Paragraph),
    plain("pc", Keyword::Ansi, 437),
    plain("pca", Keyword::Ansi, 850),
    skipped("pgdsctbl"),
    skipped("pict"),
    plain("plain", Keyword::Plain),
    skipped("pntxta"),
    skipped("pntxtb"),
    skipped("printim"),
    skipped("private"),
    character("qmspace", u'\u2005'),
    character("rdblquote", u'\u201D'),
    plain("red", Keyword::Red),
    plain("result", Keyword::Result),
    skipped("revtbl"),
    skipped("revtim"),
    plain("row", Keyword::Paragraph),
    character("rquote", u'\u2019'),
    skipped("rsidtbl"),
    character("rtlmark", u'\u200F'),
    skipped("shp"),
    skipped("shpinst"),
    skipped("shppict"),
    plain("strike", Keyword::Strikethrough),
    plain("striked", Keyword::Strikethrough),
    skipped("stylesheet"),
    skipped("subject"),
    character("tab", u'\t'),
    skipped("tc"),
    skipped("template"),
    skipped("themedata"),
    skipped("title"),
    skipped("txe"),
    plain("u", Keyword::Unicode),
    plain("uc", Keyword::UnicodeSkip),
    plain("ul", Keyword::Underline),
    plain("uld", Keyword::Underline),
    plain("uldash", Keyword::Underline),
    plain("uldashd", Keyword::Underline),
    plain("uldashdd", Keyword::Underline),
    plain("uldb", Keyword::Underline),
    plain("ulhair", Keyword::Underline),
    plain("ulhwave", Keyword::Underline),
    plain("ulldash", Keyword::Underline),
    plain("ulnone", Keyword::UnderlineNone),
    plain("ulth", Keyword::Underline),
    plain("ulthd", Keyword::Underline),
    plain("ulthdash", Keyword::Underline),
    plain("ulthdashd", Keyword::Underline),
    plain("ulthdashdd", Keyword::Underline),
    plain("ulthldash", Keyword::Underline),
    plain("ululdbwave", Keyword::Underline),
    plain("ulw", Keyword::Underline),
    plain("ulwave", Keyword::Underline),
    skipped("userprops"),
    plain("v", Keyword::Hidden),
    skipped("wgrffmtfilter"),
    skipped("xe"),
    skipped("xmlnstbl"),
    skipped("xmlopen"),
    character("zwj", u'\u200D'),
    character("zwnj", u'\u200C'),
};

// Guards the order only: two equal neighbours pass. The earlier of them would be found by every
// lookup, because it is placed first on the path both share.
static_assert(std::is_sorted(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.word < b.word; }));

// An open-addressing hash table over the entries, built at compile time: a lookup costs one hash
// of the word and, nearly always, one comparison.
constexpr std::size_t SlotCount = 1024;
// Keeps the table less than a quarter full. Free slots are what end the probing loops below, and
// short runs of taken slots keep lookups cheap.
static_assert(entries.size() * 4 < SlotCount);

// The length and three letters tell the words apart well enough, without a loop over the word.
constexpr std::uint32_t hashOf(std::string_view word) {
    // The word must not be empty, since the first and last letters are read unconditionally.
    // lookupKeyword returns before hashing an empty one.
    const std::size_t length = word.size();
    const auto letter = [&](std::size_t at) {
        return std::uint32_t(static_cast<unsigned char>(word[at]));
    };
    // Length, first, last and middle letter take one byte each. For "par" that is 3, 'p', 'r' and
    // 'a', giving 0x03707261. A one-letter word such as "b" uses its letter three times:
    // 0x01626262.
    const std::uint32_t mixed = std::uint32_t(length) << 24 ^ letter(0) << 16 ^
                                letter(length - 1) << 8 ^ letter(length / 2);
    // The multiplication wraps at 32 bits and spreads the bytes upwards; the shift keeps the top
    // 10 bits, a number from 0 to 1023. A different SlotCount needs a different shift to make use
    // of every slot.
    return (mixed * 2654435761u) >> 22;
}

// Holds indices into entries rather than the entries themselves, which keeps a slot at two bytes.
constexpr std::array<std::int16_t, SlotCount> slots = [] {
    std::array<std::int16_t, SlotCount> table{};
    // Free slots are marked with -1 because 0 is the index of the first entry.
    table.fill(-1);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::size_t slot = hashOf(entries[i].word) % SlotCount;
        // A word whose slot is taken moves on to the next free one, wrapping from 1023 to 0.
        while (table[slot] >= 0)
            slot = (slot + 1) % SlotCount;
        table[slot] = std::int16_t(i);
    }
    return table;
}();

// Words are a few letters long: a loop costs less than a call of memcmp.
bool sameLetters(std::string_view a, std::string_view b) {
    // Both views must have the same length: only the size of the first bounds the loop.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

// Returns the default meaning, Unknown with symbol 0, for an empty word and for a word that is not
// in the table.
KeywordMeaning lookupKeyword(std::string_view word) {
    if (word.empty())
        return {};
    // Nothing is ever removed from the table, so a free slot proves that the word is absent.
    for (std::size_t slot = hashOf(word) % SlotCount; slots[slot] >= 0;
         slot = (slot + 1) % SlotCount) {
        const Entry& entry = entries[std::size_t(slots[slot])];
        // The length test comes first because sameLetters relies on it.
        if (entry.word.size() == word.size() && sameLetters(entry.word, word))
            return entry.meaning;
    }
    return {};
}

} // namespace Rtf
