#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace ProgramFolder {

namespace {

// Permission bits tell too little (read-only mounts, ownership); creating a file tells for sure.
bool canCreateFilesIn(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".parlavox-probe-XXXXXX")));
    return probe.open();
}

QString configurationFolder() {
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString base = QDir::isAbsolutePath(configHome)
                             ? configHome
                             : QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/parlavox"));
}

} // namespace

QString path() {
    return QCoreApplication::applicationDirPath();
}

QString settingsFolder() {
    return settingsFolderFor(path());
}

QString settingsFolderFor(const QString& programFolder) {
    if (canCreateFilesIn(programFolder))
        return QDir::cleanPath(programFolder);
    const QString folder = configurationFolder();
    QDir().mkpath(folder);
    return folder;
}

} // namespace ProgramFolder
