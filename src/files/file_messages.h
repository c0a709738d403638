// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

class Parlavox;

// The message boxes of the log and macros folders, of dialogue logging and of loading and
// saving the dialogue, and the texts of the file and folder dialogs they lead to, in English and
// Greek.
namespace FileMessages {

enum class Id {
    LogFolderNeeded,
    LogFolderNeededToRecord,
    LoggingImpossible,
    LoggingSuspended,
    LogFolderInUse,
    MacrosFolderNeeded,
    MacrosUnavailable,
    LoadQuestion,
    LoadQuestionReplacing,
    NoDialogueToSave,
    SaveQuestion,
    ExtensionAltered,
    TooLargeToLoad,
};

// Shows a message box in the interface language; the values fill %1, %2, … of its title and
// text.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values = {});

// The titles and filters of the dialogue's file dialogs, the load's progress text and the titles
// of the folder dialogs.
enum class Text {
    LoadTitle, // the format's extension follows
    SaveTitle, // the format's extension follows
    PlainTextFilter,
    RichTextFilter,
    Loading,
    LogFolderTitle,
    MacrosFolderTitle,
};

QString text(Text which, bool greek);

} // namespace FileMessages
