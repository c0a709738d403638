// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

class Parlavox;

// The message boxes and input boxes of the connection: the incoming-call question and those of
// the call, wait, cancel, close and refresh operations, and the warning about a peer's new key,
// in English and Greek.
namespace ConnectionMessages {

enum class Id {
    IncomingCall,
    CallWhileConnected,
    CallWhileWaiting,
    CallWhileCalling,
    CallHost,
    CallPort,
    CallWrongPort,
    WaitWhileConnected,
    WaitWhileCalling,
    WaitWhileWaiting,
    WaitWrongPort,
    WaitPort,
    CancelNothing,
    CloseNothing,
    RefreshNotNeeded,
    RefreshWhileConnected,
    RefreshWhileCalling,
    RefreshWhileWaiting,
    IncomingEncryptedCall,
    PeerKeyChanged,
};

// Shows a message box in the interface language; the values fill %1, %2, %3 of its text.
Prompt::Answer show(Parlavox& p, Id id, const QStringList& values = {});
// Shows an input box with an empty default; Cancel answers the empty text.
QString ask(Parlavox& p, Id id);

} // namespace ConnectionMessages
