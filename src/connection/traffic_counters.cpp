// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traffic_counters.h"

#include "platform/failure.h"
#include "platform/label.h"
#include "platform/locale_services.h"

#include <limits>

namespace TrafficCounter {

// Keeps a running count as decimal text in a label's Tag: add parses it through read, sums in 64
// bits and writes back both Tag and the shown text.
qint32 read(Label& label) {
    if (label.Tag.isEmpty())
        label.Tag = QStringLiteral("0");
    bool ok = false;
    const qint32 value = label.Tag.toInt(&ok);
    if (!ok)
        throw Failure(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    return value;
}

void add(Label& label, qint64 amount) {
    const qint64 sum = qint64(read(label)) + amount;
    if (sum > std::numeric_limits<qint32>::max())
        throw Failure(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    // Tag stays ungrouped so that toInt can parse it next time.
    label.Tag = QString::number(sum);
    label.setText(LocaleServices::groupedNumber(sum));
}

} // namespace TrafficCounter
