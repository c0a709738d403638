// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "connection_notice.h"

#include "connection/status_lines.h"
#include "core/parlavox.h"
#include "core/stamps.h"
#include "files/dialogue_log.h"
#include "platform/failure.h"

namespace {

QString noticeLine(const QString& statusLine) {
    const QDateTime now = QDateTime::currentDateTime();
    return QLatin1Char('[') + DateStamp(now) + QLatin1Char('_') + TimeStamp(now) +
           QStringLiteral("]***** ") + statusLine;
}

} // namespace

void WriteConnectionNotice(Parlavox& p, const QString& statusLine, SocketControl& socket) {
    AppendToLog(p, noticeLine(statusLine), socket);
}

void EndLogAfterFailure(Parlavox& p, bool chatEnded) {
    if (chatEnded && LogIsWritten(p)) {
        try {
            WriteLogLine(p, noticeLine(StatusLine::forDisconnected(p)));
        } catch (const Failure&) {
            // Not reported a second time: the report under way already tells of a failure, most
            // likely of this very log.
        }
    }
    p.LogActive = false;
}
