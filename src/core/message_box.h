// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>

class Parlavox;

// The message boxes and input boxes of a subsystem come from one table of rows like these, the
// English and the Greek side by side so that a missing translation shows at a glance.
namespace Box {

// The buttons, the icon, the button that Enter presses and the guard against type-ahead.
struct Style {
    Prompt::Buttons buttons;
    Prompt::Icon icon;
    Prompt::Answer defaultButton;
    Prompt::Guard guard = Prompt::Guard::None;
};

inline constexpr Style Tell{Prompt::Buttons::Ok, Prompt::Icon::Information, Prompt::Answer::Ok};
inline constexpr Style Refuse{Prompt::Buttons::Ok, Prompt::Icon::Critical, Prompt::Answer::Ok};
inline constexpr Style AskYes{Prompt::Buttons::YesNo, Prompt::Icon::Question, Prompt::Answer::Yes};
inline constexpr Style AskNo{Prompt::Buttons::YesNo, Prompt::Icon::Question, Prompt::Answer::No};
// An input box has its own OK and Cancel buttons.
inline constexpr Style Input{Prompt::Buttons::Ok, Prompt::Icon::None, Prompt::Answer::Ok};

// A text's paragraphs, shown one blank line apart; the unused ones stay empty. Paragraphs are
// shared between texts by naming them once.
using Paragraphs = std::array<const char16_t*, 4>;

struct Text {
    Style style;
    const char16_t* englishTitle;
    const char16_t* greekTitle;
    Paragraphs english;
    Paragraphs greek;
};

// One row of a subsystem's table, found by its id.
template <typename Id> struct Row {
    constexpr Row(Id id, Style style, const char16_t* englishTitle, const char16_t* greekTitle,
                  Paragraphs english, Paragraphs greek)
        : id(id)
        , text{style, englishTitle, greekTitle, english, greek} {}

    Id id;
    Text text;
};

// True when every row sits at the index of its id, so that a row is found by its id alone.
template <typename Id, std::size_t N>
constexpr bool inIdOrder(const std::array<Row<Id>, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i].id != static_cast<Id>(i))
            return false;
    }
    return true;
}

constexpr bool filledIn(const char16_t* text) {
    return text && text[0] != u'\0';
}

// True when every row has its titles and text in both languages, paragraph for paragraph.
template <typename Id, std::size_t N>
constexpr bool translated(const std::array<Row<Id>, N>& table) {
    for (const Row<Id>& row : table) {
        const Text& text = row.text;
        if (!filledIn(text.englishTitle) || !filledIn(text.greekTitle) ||
            !filledIn(text.english[0]) || !filledIn(text.greek[0]))
            return false;
        for (std::size_t i = 0; i < text.english.size(); ++i) {
            if (filledIn(text.english[i]) != filledIn(text.greek[i]))
                return false;
        }
    }
    return true;
}

// The row of the id, in a table that is in id order.
template <typename Id, std::size_t N> const Text& find(const std::array<Row<Id>, N>& table, Id id) {
    return table[static_cast<std::size_t>(id)].text;
}

// Shows the message box in the interface language. The values fill %1, %2, … of its title and
// text, in one pass, so that a value is taken as it is.
Prompt::Answer show(Parlavox& p, const Text& box, const QStringList& values = {});
// Shows the input box in the interface language, filled as show() fills a message box; Cancel
// answers the empty text.
QString ask(Parlavox& p, const Text& box, const QString& defaultAnswer,
            const QStringList& values = {});

} // namespace Box
