#pragma once

#include <QString>

#include <vector>

// The macro editor as designed: client area and elements in twips, tab order and help topics.
namespace MacroEditorDesign {

inline constexpr int ClientWidth = 6732;
inline constexpr int ClientHeight = 6132;

struct Element {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    int helpNumber; // 0: no What's This topic
};

// In tab order.
const std::vector<Element>& elements();
// Throws std::out_of_range for a name the window does not have.
const Element& element(const QString& name);

} // namespace MacroEditorDesign
