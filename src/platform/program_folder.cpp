#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolder {

QString path() {
    return QCoreApplication::applicationDirPath();
}

QString settingsFolderFor(const QString& programFolder) {
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString config =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("parlavox"));
    QDir().mkpath(config);
    return config;
}

} // namespace ProgramFolder
