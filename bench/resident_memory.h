// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

// A memory figure of the process from /proc/self/status ("VmRSS", "VmHWM") in KiB, or -1 where
// the kernel does not tell.
inline qint64 statusKiB(const QByteArray& field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = field + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The process's resident memory (VmRSS) in KiB.
inline qint64 residentKiB() {
    return statusKiB("VmRSS");
}

// The highest the process's resident memory has been (VmHWM) in KiB.
inline qint64 peakResidentKiB() {
    return statusKiB("VmHWM");
}
