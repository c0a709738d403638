// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

// The Greek texts of the Qt dialogs the program shows (file, folder and colour dialogs and the
// boxes they open), in force while the interface is Greek. Qt ships no Greek of its own.
class DialogTranslation {
public:
    DialogTranslation() = default;
    DialogTranslation(const DialogTranslation&) = delete;
    DialogTranslation& operator=(const DialogTranslation&) = delete;

    // Installs the Greek texts, or removes them for English; a failure to load them is a Failure.
    void use(bool greek);

private:
    QTranslator greek_;
    bool installed_ = false;
};
