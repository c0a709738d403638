// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/notifier.h"

#include <QString>

#include <optional>

class Parlavox;

// When and what the desktop is told of the peer while the copy's window is not in front: an
// incoming call, and every message, with the peer's nickname and, unless hidden, its text.
namespace PeerNotifications {

struct Situation {
    // A window of the copy is active and the main window is not minimised.
    bool inFront = false;
    bool greek = false;
    // The message's text goes into the notification; off, only that a message came.
    bool showText = true;
};

// A notification's body holds at most this many characters of a message.
constexpr qsizetype MaxBodyLength = 200;
// Of a message's RTF only so many characters are read for it, enough for the body after the
// font and colour tables.
constexpr qsizetype MaxRtfRead = 8192;

std::optional<DesktopNotification> forIncomingCall(const Situation& situation,
                                                   const QString& callerIp);
// The message as plain text; a nickname that is empty names the peer by its address instead,
// and a text that is empty (or hidden) says only that a message came.
std::optional<DesktopNotification> forMessage(const Situation& situation, const QString& nickname,
                                              const QString& address, const QString& text);

} // namespace PeerNotifications

// The incoming call's question is about to be asked: the desktop hears of it, and the window
// is marked in the taskbar, when the window is not in front.
void NotifyIncomingCall(Parlavox& p, const QString& callerIp);
// The question has been answered: its notification has nothing left to say.
void WithdrawIncomingCall(Parlavox& p);
// A chat or action message (its RTF) has arrived.
void NotifyMessage(Parlavox& p, const QString& rtf);
// A click on a notification brings the window, and the question waiting in it, to the front.
void WirePeerNotifications(Parlavox& p);
