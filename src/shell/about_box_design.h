// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/form_design.h"
#include "platform/ole_color.h"

#include <vector>

// The About box as designed: client area and elements in twips, tab order and help topics.
namespace AboutBoxDesign {

inline constexpr int ClientWidth = 5772;
inline constexpr int ClientHeight = 3372;

using Element = FormElement;

// The etched rule between the description and the terms notice: a grey line over a white one.
struct Rule {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    OleColor color;
};

const std::vector<Element>& elements();
const std::vector<Rule>& rules();

} // namespace AboutBoxDesign
