// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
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

// No keyword is longer; a reader need keep no more letters of a word.
inline constexpr std::size_t MaxKeywordLength = 32;
// The first letters of a word packed into one number, the first in the lowest byte: a reader can
// gather them as it reads the word, and the lookup then compares them at once.
inline constexpr std::size_t PackedLetters = 8;

constexpr std::uint64_t packLetter(std::uint64_t letters, std::size_t at, char letter) {
    return at < PackedLetters
               ? letters | std::uint64_t(static_cast<unsigned char>(letter)) << (8 * at)
               : letters;
}

constexpr std::uint64_t packLetters(std::string_view word) {
    std::uint64_t letters = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        letters = packLetter(letters, i, word[i]);
    return letters;
}

KeywordMeaning lookupKeyword(std::string_view word);
// The same with the word's letters packed as packLetters packs them; of the word itself only its
// length and the letters past the packed ones are read.
KeywordMeaning lookupKeyword(std::string_view word, std::uint64_t letters);

} // namespace Rtf
