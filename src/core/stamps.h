// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

class Parlavox;

// The program's fixed date and time formats for dialogue entries, notices and logs.
QString DateStamp(const QDateTime& now = QDateTime::currentDateTime()); // yyyy-mm-dd
QString TimeStamp(const QDateTime& now = QDateTime::currentDateTime()); // hh:mm:ss

// mnuToolsDate and mnuToolsTime: switch the stamp to the opposite of the item's check mark and
// store it; the next dialogue entry shows the change.
void ToggleDateStamp(Parlavox& p);
void ToggleTimeStamp(Parlavox& p);
