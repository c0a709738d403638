#pragma once

#include <QString>

// The program's own folder (help files, and the settings file when that folder is writable).
namespace ProgramFolder {
QString path();
// The folder for Parlavox.ini: the program's folder when it is writable, else
// $XDG_CONFIG_HOME/parlavox (by default ~/.config/parlavox), created when missing.
QString settingsFolderFor(const QString& programFolder);
} // namespace ProgramFolder
