#pragma once

#include <cstdint>
#include <string_view>

// The control words the RTF reader acts on, grouped by what it does with them.
namespace Rtf {

enum class Keyword : std::uint8_t {
    Unknown,
    Ansi,         // \ansi, \mac, \pc, \pca: the document's code page, in symbol
    AnsiCodePage, // \ansicpgN
    DefaultFont,  // \deffN
    FontTable,    // \fonttbl
    ColorTable,   // \colortbl
    Skipped,      // a destination whose content never shows
    Object,       // \object: hidden, except for its \result
    Result,       // \result
    Font,         // \fN
    FontCharset,  // \fcharsetN
    FontCodePage, // \cpgN
    Red,
    Green,
    Blue,
    FontSize, // \fsN in half points
    Bold,
    Italic,
    Underline,     // \ul and its line styles
    UnderlineNone, // \ulnone
    Strikethrough, // \strike, \striked
    Hidden,        // \v
    Color,         // \cfN
    Plain,         // \plain
    Paragraph,     // \par, \line, \page, \row: a new paragraph
    Character,     // a word standing for one character, in symbol
    Unicode,       // \uN
    UnicodeSkip,   // \ucN
    Binary,        // \binN
};

struct KeywordMeaning {
    Keyword keyword = Keyword::Unknown;
    // The character of a Character word; the code page of an Ansi word.
    std::uint16_t symbol = 0;
};

KeywordMeaning lookupKeyword(std::string_view word);

} // namespace Rtf
