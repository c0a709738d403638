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
