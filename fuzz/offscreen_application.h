// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// The application object a target's windows and text boxes need, offscreen, alive until the
// process ends (libFuzzer never returns from its loop).
inline void startOffscreenApplication() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "parlavox-fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}
