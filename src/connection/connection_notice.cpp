#include "connection_notice.h"

#include "core/stamps.h"
#include "files/dialogue_log.h"

void WriteConnectionNotice(Parlavox& p, const QString& statusLine, SocketControl& socket) {
    const QDateTime now = QDateTime::currentDateTime();
    AppendToLog(p,
                QLatin1Char('[') + DateStamp(now) + QLatin1Char('_') + TimeStamp(now) +
                    QStringLiteral("]***** ") + statusLine,
                socket);
}
