#include "font_setup.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// Wine's own Tahoma (Debian's fonts-wine); it lacks Greek, which the fallback below supplies.
const QString WineFonts = QStringLiteral("/usr/share/wine/fonts");

void registerWineTahoma() {
    for (const QString& file : {QStringLiteral("tahoma.ttf"), QStringLiteral("tahomabd.ttf")}) {
        const QString path = QDir(WineFonts).filePath(file);
        if (QFileInfo::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
}

// The desktop's sans-serif font when it writes Greek, else the first installed font that does.
QString greekSans() {
    QFont request(QStringLiteral("sans-serif"));
    request.setStyleHint(QFont::SansSerif);
    const QString sans = QFontInfo(request).family();
    const QStringList greek = QFontDatabase::families(QFontDatabase::Greek);
    if (greek.isEmpty() || greek.contains(sans))
        return sans;
    return greek.first();
}

} // namespace

void FontSetup::install() {
    static const bool installed = [] {
        registerWineTahoma();
        // Consulted for what the design font cannot draw, and in its stead when it is missing.
        const QString fallback = greekSans();
        for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("Arial")}) {
            if (!QFont::substitutes(family).contains(fallback))
                QFont::insertSubstitution(family, fallback);
        }
        return true;
    }();
    Q_UNUSED(installed)
}
