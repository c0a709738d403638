// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "rtf_keywords.h"

#include <algorithm>
#include <array>

namespace Rtf {
namespace {

// Maps an RTF control word to a keyword and a symbol through a hash table that is filled at
// compile time from one sorted word list. The reader packs a word's first letters while scanning
// it, passes them in with the word, and acts on the meaning it gets back; an unlisted word yields
// Unknown, which the reader ignores. The slots are derived from the list, so a word is added there
// alone, and the static assertions stop the build if its order, size or word lengths break what
// the lookup relies on. Matching is case-sensitive, and nothing is modified at run time.
struct Entry {
    std::string_view word;
    KeywordMeaning meaning;
};

constexpr Entry skipped(std::string_view word) {
    return {word, {Keyword::Skipped, 0}};
}
// The symbol is a single UTF-16 unit, so a word standing for a character above U+FFFF would not
// fit.
constexpr Entry character(std::string_view word, char16_t c) {
    return {word, {Keyword::Character, c}};
}
// The symbol matters for Ansi and Character words: "pca" carries 850, which the reader sets as the
// document's code page. For other keywords it stays 0.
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

// The order is by character value, so capitals come before small letters. Lookups do not depend on
// it, since the slots are found by hash.
static_assert(std::is_sorted(entries.begin(), entries.end(),
                             [](const Entry& a, const Entry& b) { return a.word < b.word; }));

// An open-addressing hash table over the entries, built at compile time, holding each word's
// first letters packed: a lookup costs one multiplication and, nearly always, one comparison.
constexpr std::size_t SlotCount = 512;
// Allows at most 170 words, keeping the table under a third full. Probe runs stay short, and there
// is always an empty slot to end a search for an unlisted word.
static_assert(entries.size() * 3 < SlotCount);

struct Slot {
    // As packLetters gives them: "ul" is 0x6C75, with 'u' (0x75) in the lowest byte.
    std::uint64_t letters = 0;
    std::uint8_t length = 0; // 0 for an empty slot
    // Index into entries, needed to compare the letters of words longer than eight.
    std::int16_t entry = -1;
    KeywordMeaning meaning;
};

constexpr std::size_t slotOf(std::uint64_t letters, std::size_t length) {
    // The length is mixed into the top six bits, so words with the same first eight letters but
    // different lengths, such as "ulthdashd" (9) and "ulthdashdd" (10), start at different slots.
    // The shift by 55 leaves nine bits, 0 to 511, which matches SlotCount; a larger table would
    // need a smaller shift to be used in full.
    return std::size_t(((letters ^ std::uint64_t(length) << 58) * 0x9E3779B97F4A7C15u) >> 55) %
           SlotCount;
}

constexpr std::array<Slot, SlotCount> slots = [] {
    std::array<Slot, SlotCount> table{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view word = entries[i].word;
        std::size_t slot = slotOf(packLetters(word), word.size());
        // Linear probing, wrapping from slot 511 to 0. The lookup must step the same way to find
        // what is placed here. Were a word listed twice, the earlier entry would be met first and
        // win.
        while (table[slot].length != 0)
            slot = (slot + 1) % SlotCount;
        table[slot] = {packLetters(word), std::uint8_t(word.size()), std::int16_t(i),
                       entries[i].meaning};
    }
    return table;
}();

// An empty word would have length 0 and leave its slot looking free; one over the maximum would be
// refused by the lookup and never found.
static_assert(std::all_of(entries.begin(), entries.end(), [](const Entry& entry) {
    return !entry.word.empty() && entry.word.size() <= MaxKeywordLength;
}));

// The letters past the packed ones: few words have any.
bool sameRest(std::string_view a, std::string_view b) {
    // Starts past the packed letters out of need, not just for speed: the reader's buffer for
    // 16-bit input leaves the first eight characters unset. Both words must have the same length,
    // which the caller checks first.
    for (std::size_t i = PackedLetters; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

KeywordMeaning lookupKeyword(std::string_view word, std::uint64_t letters) {
    if (word.empty() || word.size() > MaxKeywordLength)
        return {};
    // Words are never removed, so the first empty slot on the path proves the word is not listed.
    for (std::size_t slot = slotOf(letters, word.size()); slots[slot].length != 0;
         slot = (slot + 1) % SlotCount) {
        const Slot& found = slots[slot];
        // Up to eight letters, equal packed letters and length settle the match. The length is
        // still needed: "ulthdash" and "ulthdashd" pack to the same number.
        if (found.letters == letters && found.length == word.size() &&
            (word.size() <= PackedLetters ||
             sameRest(entries[std::size_t(found.entry)].word, word)))
            return found.meaning;
    }
    return {};
}

KeywordMeaning lookupKeyword(std::string_view word) {
    return lookupKeyword(word, packLetters(word));
}

} // namespace Rtf
