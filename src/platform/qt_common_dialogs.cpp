// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_common_dialogs.h"

#include "font_dialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

QtCommonDialogs::QtCommonDialogs(std::function<bool()> isGreek, std::function<QWidget*()> parent)
    : isGreek_(std::move(isGreek))
    , parent_(std::move(parent)) {}

std::optional<OleColor> QtCommonDialogs::chooseColor(OleColor initial) {
    QWidget* parent = parent_();
    QColorDialog dialog(parent);
    // Qt's own dialog always shows the custom colours, which a native one may hide.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(toQColor(initial, parent ? parent->palette() : QPalette()));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toOleColor(dialog.selectedColor());
}

std::optional<FontChoice> QtCommonDialogs::chooseFont(const FontChoice& preset, int minSize,
                                                      int maxSize) {
    FontDialog dialog(preset, minSize, maxSize, isGreek_(), parent_());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<QString> QtCommonDialogs::chooseFolder(const FolderDialogRequest& request) {
    // Qt's own dialog, as for files, so that it speaks the interface language.
    const QString folder = QFileDialog::getExistingDirectory(
        parent_(), request.title, request.initialFolder,
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return std::nullopt;
    // The result ends in exactly the slash a file name can follow; a root such as "/" already has
    // it and is not doubled.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
