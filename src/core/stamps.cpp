#include "stamps.h"

QString DateStamp(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TimeStamp(const QDateTime& now) {
    return now.toString(QStringLiteral("HH:mm:ss"));
}
