#pragma once

#include <QString>

// Every fixed text of the macro editor, English and Greek side by side: the captions and
// tooltips keyed by element, and the titles and texts of its message and input boxes.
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

enum class Message {
    AddName, // input box
    AddIncorrectName,
    AddNameExists,
    SaveNothing,
    SaveAsNothing,
    SaveAsName, // input box
    SaveAsIncorrectName,
    SaveAsNameExists,
    CancelModifications,
    DeleteMacro,
    CloseRefused,
    FontSize, // input box
    FontSizeRange,
};

// "{name}" in a text stands for the macro's name; the name prompts end with the line of the
// characters a name may not hold.
QString title(Message message, bool greek);
QString text(Message message, bool greek, const QString& name = {});

} // namespace MacroEditorTexts
