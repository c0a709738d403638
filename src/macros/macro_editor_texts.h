// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The captions and tooltips of the macro editor, keyed by element, English and Greek side by
// side. Its message and input boxes are in macro_messages.h.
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
