// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chat_clock.h"

#include "core/parlavox.h"
#include "core/run_handler.h"
#include "platform/failure.h"
#include "platform/label.h"
#include "platform/locale_services.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"

#include <limits>

namespace {

// The count is kept only as decimal text in the label's Tag. An empty Tag starts as 0, so the
// first counted second stores 1 and shows 0:00:01.
void countSecond(Label& duration) {
    if (duration.Tag.isEmpty())
        duration.Tag = QStringLiteral("0");
    bool ok = false;
    const qint32 seconds = duration.Tag.toInt(&ok);
    // Tag text that is no 32-bit integer ends the tick here, before Tag or the shown duration
    // changes.
    if (!ok)
        throw Failure(ErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
    // Tested before the addition, because adding one to the largest qint32 is undefined in C++.
    if (seconds == std::numeric_limits<qint32>::max())
        throw Failure(ErrorNumber::Overflow, QStringLiteral("Overflow"));
    duration.Tag = QString::number(seconds + 1);
    duration.setText(ChatDurationText(seconds + 1));
}

} // namespace

QString LongDateTime(const QDateTime& moment) {
    return LocaleServices::longDate(moment.date()) + QStringLiteral(" - ") +
           LocaleServices::longTime(moment.time());
}

// For example, 3725 seconds give 1 hour, (3725 - 3600) / 60 = 2 minutes and 5 seconds left, shown
// as 1:02:05.
QString ChatDurationText(qint32 seconds) {
    const qint32 hours = seconds / 3600;
    const qint32 minutes = (seconds - 3600 * hours) / 60;
    const qint32 rest = seconds - 3600 * hours - 60 * minutes;
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(rest, 2, 10, QLatin1Char('0'));
}

void ChatClockTick(Parlavox& p) {
    RunHandler(p, "226", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        f.lblCurrentDateTime->setText(LongDateTime(QDateTime::currentDateTime()));
        // The date and time are already shown by now, so a failure in counting does not hold them
        // back.
        if (f.sckControl->State() == SocketControl::sckConnected)
            countSecond(*f.lblChatDuration);
    });
}
