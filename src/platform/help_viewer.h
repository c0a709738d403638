// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Shows the help files: the contents page in a window, a topic by its number as a popup.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    virtual void showContents(const QString& helpFile) = 0;
    virtual void showTopic(const QString& helpFile, int topic) = 0;
};
