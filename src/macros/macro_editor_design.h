// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/form_design.h"

#include <QString>

#include <vector>

// The macro editor as designed: client area and elements in twips, tab order and help topics.
namespace MacroEditorDesign {

inline constexpr int ClientWidth = 6732;
inline constexpr int ClientHeight = 6132;

using Element = FormElement;

// In tab order.
const std::vector<Element>& elements();
// Throws std::out_of_range for a name the window does not have.
const Element& element(const QString& name);

} // namespace MacroEditorDesign
