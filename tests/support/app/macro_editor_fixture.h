// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "macros/frm_macros.h"
#include "test_copy.h"

#include <QString>

#include <memory>

// A started copy with the macro editor open over its main window, as the Edit macros operation
// shows it, only not modal.
class MacroEditorFixture {
public:
    explicit MacroEditorFixture(const QString& settings);

    // Loads and shows the editor and waits until it is the active window.
    FrmMacros& open();
    // The file of the macro of that name in the copy's macros folder.
    QString path(const QString& name) const;

    TestCopy copy;
    std::unique_ptr<FrmMacros> editor;
};
