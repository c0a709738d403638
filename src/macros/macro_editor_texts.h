#pragma once

#include <QString>

// Every fixed text of the macro editor, English and Greek side by side, keyed by element.
namespace MacroEditorTexts {

struct Text {
    const char* element;
    const char* englishCaption;
    const char* greekCaption;
    const char* englishTip;
    const char* greekTip;
};

const Text* find(const char* element);
QString caption(const char* element, bool greek);
QString tooltip(const char* element, bool greek);

} // namespace MacroEditorTexts
