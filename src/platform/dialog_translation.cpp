// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog_translation.h"

#include "failure.h"

#include <QCoreApplication>

namespace {

// Switches the dialog texts through one translator, with installed_ making a repeated request do
// nothing.
constexpr QLatin1StringView GreekFile(":/translations/qt_dialogs_el.qm");

} // namespace

void DialogTranslation::use(bool greek) {
    if (greek == installed_)
        return;
    if (!greek) {
        QCoreApplication::removeTranslator(&greek_);
        installed_ = false;
        return;
    }
    // Loaded once and kept after removal for the next switch. When loading fails installed_ stays
    // false, so a later call tries again.
    if (greek_.isEmpty() && !greek_.load(GreekFile))
        throw Failure(
            ErrorNumber::FileNotFound,
            QStringLiteral("The Greek dialog texts %1 could not be loaded").arg(GreekFile));
    QCoreApplication::installTranslator(&greek_);
    installed_ = true;
}
