// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

// Every fixed text of the main window in both languages, keyed by element: menu captions and
// tooltips side by side, so that a missing translation shows at a glance.
namespace MainWindowTexts {

enum class Kind { Caption, ToolTip };

struct ElementText {
    const char* element;
    Kind kind;
    QString english;
    QString greek;

    const QString& in(bool greekLanguage) const { return greekLanguage ? greek : english; }
};

// The menu captions in menu order, then the tooltips.
const std::vector<ElementText>& texts();
const ElementText& text(const char* element);

QString authorName(bool greek);
// The copyright label's first line before its date.
QString copyrightNotice();

} // namespace MainWindowTexts
