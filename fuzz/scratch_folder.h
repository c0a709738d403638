// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A temporary folder for the files a target writes on every input, in memory when the system
// offers such a folder: each write replaces its file whole, which a disk makes slow.
inline std::unique_ptr<QTemporaryDir> makeScratchFolder() {
    const QString memory = QStringLiteral("/dev/shm");
    const QString parent = QDir(memory).exists() ? memory : QDir::tempPath();
    return std::make_unique<QTemporaryDir>(parent + QStringLiteral("/parlavox-fuzz-XXXXXX"));
}
