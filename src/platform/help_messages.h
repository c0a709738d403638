// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the help viewer says when a help file or a topic is missing, in either language.
namespace HelpMessages {
QString viewerTitle(bool greek);
QString missingFile(bool greek, const QString& helpFile);
QString missingTopic(bool greek, int number);
} // namespace HelpMessages
