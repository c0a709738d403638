// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "font_setup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace {

// The desktop's sans-serif font when it writes Greek, else the first installed font that does.
QString greekSans(const QStringList& greek) {
    QFont request(QStringLiteral("sans-serif"));
    request.setStyleHint(QFont::SansSerif);
    const QString sans = QFontInfo(request).family();
    if (greek.isEmpty() || greek.contains(sans))
        return sans;
    return greek.first();
}

// What the family falls back on: the font the system already puts in its place when that writes
// Greek (fontconfig gives Liberation Sans, metric twin of Arial), else the Greek sans font, which
// is looked for only then: each font looked for costs a font match and a file opened at start-up.
// A family that is installed keeps its own glyphs and borrows only the ones it lacks.
QString fallbackFor(const QString& family, const QStringList& greek) {
    const QString resolved = QFontInfo(QFont(family)).family();
    if (resolved != family && greek.contains(resolved))
        return resolved;
    return greekSans(greek);
}

} // namespace

void FontSetup::install() {
    static const bool installed = [] {
        const QStringList greek = QFontDatabase::families(QFontDatabase::Greek);
        for (const QString& family : {QStringLiteral("Tahoma"), QStringLiteral("Arial")})
            QFont::insertSubstitution(family, fallbackFor(family, greek));
        return true;
    }();
    Q_UNUSED(installed)
}
