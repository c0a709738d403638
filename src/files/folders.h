// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// True exactly when the path names an existing folder; never fails.
bool FolderExists(const QString& path);
// The path with the separator appended when it does not end with it.
QString WithTrailingSeparator(const QString& path, const QString& separator = QStringLiteral("/"));
// True for a normal file whose content lies in the folder itself: a link may stand there, but
// not lead out of it. Folders, special files and broken links are not such files.
bool IsFileInFolder(const QString& path, const QString& folder);
