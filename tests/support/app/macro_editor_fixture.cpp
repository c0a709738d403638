// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macro_editor_fixture.h"

#include "shell/frm_main.h"

#include <QDir>
#include <QTest>

// Starts a copy of the program, then opens a macro editor over its main window on request. The
// settings must let start-up run without unanswered questions, because start() is called here.
MacroEditorFixture::MacroEditorFixture(const QString& settings)
    : copy(settings) {
    copy.start();
}

FrmMacros& MacroEditorFixture::open() {
    editor = std::make_unique<FrmMacros>(copy.p(), &copy.f());
    editor->load();
    editor->show();
    editor->activateWindow();
    // qFail only records the failure, so the editor is still returned and the caller goes on.
    if (!QTest::qWaitForWindowActive(editor.get()))
        QTest::qFail("the editor did not become active", __FILE__, __LINE__);
    return *editor;
}

QString MacroEditorFixture::path(const QString& name) const {
    // For example, "greet" gives macros/greet.rtf under the copy's folder.
    return QDir(copy.folder()).filePath(QStringLiteral("macros/") + name + QStringLiteral(".rtf"));
}
