#pragma once

#include <QString>

// True exactly when the path names an existing folder; never fails.
bool FolderExists(const QString& path);
// The path with the separator appended when it does not end with it.
QString WithTrailingSeparator(const QString& path, const QString& separator = QStringLiteral("/"));
