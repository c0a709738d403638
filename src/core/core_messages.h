// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

class Parlavox;

// The message boxes and input boxes of the chat core: the nickname and font size questions and
// the settings file's failure to save, in English and Greek.
namespace CoreMessages {

enum class Id {
    NicknameAsk,
    NicknameTooLong,
    FontSizeAsk,
    FontSizeRange,
    SettingsCannotSave,
};

// Shows a message box in the interface language; the values fill %1, %2 of its text.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values = {});
// Shows an input box in the interface language, filled as show() fills a message box.
QString ask(Parlavox& p, Id id, const QString& defaultAnswer, const QStringList& values = {});

} // namespace CoreMessages
