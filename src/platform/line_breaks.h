#pragma once

#include <QString>

namespace LineBreaks {

// The text with a zero-width break opportunity between the characters of every run without
// spaces that is too long for a line of a message box (a long path or file name), so that word
// wrapping can keep the box within the screen. Shorter words are left whole.
QString breakableLongWords(const QString& text);

} // namespace LineBreaks
