// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/parlavox.h"
#include "platform/termination_signals.h"
#include "shell/frm_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Parlavox"));
    // Lets the desktop match the windows to the installed desktop entry (Wayland's app id).
    QApplication::setDesktopFileName(QStringLiteral("io.github.parlavox.Parlavox"));
    const TerminationSignals termination;
    Parlavox copy;
    // The session ending reaches the window as a close request, as the close button would. The
    // signal is only read by an event loop, and none runs before start() has made the window.
    QObject::connect(&termination, &TerminationSignals::terminationRequested, &copy, [&copy] {
        if (!copy.isEnded())
            copy.frmMain().requestClose();
    });
    QObject::connect(
        &copy, &Parlavox::ended, &app, [] { QApplication::exit(0); }, Qt::QueuedConnection);
    copy.start();
    if (copy.isEnded())
        return 0;
    return app.exec();
}
