#include "dialogue_log.h"

#include "core/parlavox.h"
#include "files/folders.h"
#include "platform/failure.h"
#include "shell/error_reporter.h"

#include <QFile>

QString LogFilePath(const Parlavox& p) {
    return WithTrailingSeparator(p.LogFolder) + p.LogFileName + QStringLiteral(".txt");
}

bool LogIsWritten(const Parlavox& p) {
    return p.LogDialogue && p.LogActive;
}

void AppendToLog(Parlavox& p, const QString& line, SocketControl& socket) {
    Q_UNUSED(socket);
    RunHandler(p, "240", Closing::Focus, [&] {
        if (!LogIsWritten(p))
            return;
        QFile file(LogFilePath(p));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw Failure(ErrorNumber::PathNotFound,
                          QStringLiteral("Path not found: %1").arg(file.fileName()));
        const QByteArray bytes = (line + QStringLiteral("\r\n")).toUtf8();
        if (file.write(bytes) != bytes.size())
            throw Failure(ErrorNumber::DiskFull,
                          QStringLiteral("Disk full: %1").arg(file.fileName()));
    });
}
