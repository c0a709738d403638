// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folders.h"

#include <QFileInfo>

bool FolderExists(const QString& path) {
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

QString WithTrailingSeparator(const QString& path, const QString& separator) {
    if (path.endsWith(separator))
        return path;
    return path + separator;
}

bool IsFileInFolder(const QString& path, const QString& folder) {
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    // Both sides are resolved through links before comparing: with a folder link /a leading to /b,
    // the file /a/x resolves to /b/x, whose parent /b equals the resolved folder.
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString target = file.canonicalFilePath();
    // A path that cannot be resolved comes back empty and counts as outside.
    return !canonicalFolder.isEmpty() && !target.isEmpty() &&
           QFileInfo(target).absolutePath() == canonicalFolder;
}
