// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

// The dialogue box's own cheap text options, which the floors' boxes take too: lines left to
// right, which spares Qt working out every paragraph's direction from its characters each time it
// asks, and broken between words only.
inline void useTheBoxTextOptions(QTextEdit& edit) {
    edit.setWordWrapMode(QTextOption::WordWrap);
    QTextOption option = edit.document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    edit.document()->setDefaultTextOption(option);
}
