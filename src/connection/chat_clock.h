// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

class Parlavox;

// The date in the system's long date format, " - ", the time in its long time format.
QString LongDateTime(const QDateTime& moment);
// Seconds as hours ("####0", no upper limit), ":", minutes ("00"), ":", seconds ("00").
QString ChatDurationText(qint32 seconds);
// Each second: shows the current date and time and, while the socket is connected, counts the
// chat's duration in the Tag of lblChatDuration and shows it.
void ChatClockTick(Parlavox& p);
