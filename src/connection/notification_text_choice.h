// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Parlavox;

// Tools, Message text in notifications: turns ShowNotificationText over, shows it in the item's
// check mark and stores it. Off, a message's notification says only that a message came.
void ToolsNotificationTextClick(Parlavox& p);

// "/NOTIFYTEXT" and "/NOTNOTIFYTEXT": the flag is preset so that the toggle reaches the state the
// command names.
void NotificationTextCommand(Parlavox& p);
void NotNotificationTextCommand(Parlavox& p);
