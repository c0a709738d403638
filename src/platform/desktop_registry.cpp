#include "desktop_registry.h"

#include <QProcess>
#include <QStandardPaths>

std::optional<QString> DesktopRegistry::value(const QString& key, const QString& name) const {
    if (key != QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO") ||
        name != QLatin1String("PATH"))
        return std::nullopt;
    for (const char* program : {"hardinfo", "gnome-system-monitor", "kinfocenter", "lshw-gtk"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(program));
        if (!found.isEmpty())
            return found;
    }
    return std::nullopt;
}

bool DesktopProgramStarter::start(const QString& path) {
    return QProcess::startDetached(path, {});
}
