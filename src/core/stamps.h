#pragma once

#include <QDateTime>
#include <QString>

// The program's fixed date and time formats for dialogue entries, notices and logs.
QString DateStamp(const QDateTime& now = QDateTime::currentDateTime()); // yyyy-mm-dd
QString TimeStamp(const QDateTime& now = QDateTime::currentDateTime()); // hh:mm:ss
