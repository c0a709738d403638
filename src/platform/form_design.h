// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>
#include <QString>

#include <stdexcept>
#include <vector>

// An element of a window as designed: its place and size in twips, tab order and help topic.
struct FormElement {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;   // -1: not a tab stop
    int helpNumber; // What's This topic; 0: none
};

// The design element of that name; throws std::out_of_range for a name the window does not have.
template <class Element>
const Element& FindElement(const std::vector<Element>& elements, const QString& name) {
    for (const Element& e : elements) {
        if (name == QLatin1String(e.name))
            return e;
    }
    throw std::out_of_range("no such design element");
}
