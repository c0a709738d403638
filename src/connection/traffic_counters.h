// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class Label;

// The status panel's counters are decimal text in their label's Tag, the empty text counting 0.
namespace TrafficCounter {
// Adds to the counter and shows it grouped ("#,###,###,##0"); a sum past 2,147,483,647 fails.
void add(Label& label, qint64 amount);
// Reads the counter for an update, storing "0" first when it is empty.
qint32 read(Label& label);
} // namespace TrafficCounter
