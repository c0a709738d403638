// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_messages.h"

#include <QDir>

namespace HelpMessages {

// Builds the help viewer's title and error texts, in Greek or English as the caller's flag says,
// and keeps no state between calls.
QString viewerTitle(bool greek) {
    return greek ? QStringLiteral("Βοήθεια") : QStringLiteral("Help");
}

// The path is shown with the platform's own separators. It is filled in by a single arg() call, so
// a "%1" inside the path stays as it is.
QString missingFile(bool greek, const QString& helpFile) {
    const QString path = QDir::toNativeSeparators(helpFile);
    if (greek)
        return QStringLiteral("Δεν ήταν δυνατό να ανοίξει το αρχείο βοήθειας %1. Βεβαιωθείτε "
                              "ότι το αρχείο βρίσκεται στον φάκελλο της εφαρμογής.")
            .arg(path);
    return QStringLiteral("The help file %1 could not be opened. Make sure that the file is in "
                          "the application's folder.")
        .arg(path);
}

QString missingTopic(bool greek, int number) {
    if (greek)
        return QStringLiteral("Το αρχείο βοήθειας δεν περιέχει το θέμα %1.").arg(number);
    return QStringLiteral("The help file holds no topic %1.").arg(number);
}

} // namespace HelpMessages
