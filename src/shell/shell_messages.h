// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QStringList>

class Parlavox;

// The message boxes of the application shell: the failure report, the exit question and the
// missing system information, in English and Greek.
namespace ShellMessages {

enum class Id {
    Failure,
    ExitWhileWaiting,
    ExitWhileCalling,
    ExitWhileConnected,
    SystemInfoUnavailable,
};

// Shows a message box in the interface language; the values fill %1, %2, … of its title and
// text.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values = {});

} // namespace ShellMessages
