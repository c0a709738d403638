// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt_common_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Qt's dialog insists on an existing file when opening, but would save into a mistyped folder and
// leave the write to fail; this one refuses such a folder the way it refuses a missing file.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        if (acceptMode() == AcceptSave && !selectedFiles().isEmpty()) {
            const QFileInfo chosen(selectedFiles().constFirst());
            const QString folder = chosen.absolutePath();
            // A chosen directory passes this test, because Qt's accept() then enters it instead of
            // closing the dialog.
            if (!chosen.isDir() && !QFileInfo(folder).isDir()) {
                QMessageBox::warning(this, windowTitle(),
                                     tr("%1\nDirectory not found.\nPlease verify the correct "
                                        "directory name was given.")
                                         .arg(QDir::toNativeSeparators(folder)));
                // Leaving without the base accept() keeps the dialog open, so the name can be
                // corrected.
                return;
            }
        }
        QFileDialog::accept();
    }
};

// Our filters are "Description|*.ext|..." pairs, one more "|" possibly ending the list; Qt lists
// each pair as "Description (*.ext)", several patterns separated by blanks.
QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // "Text|*.txt;*.log|All|*.*|" splits into five parts, the last one empty. The loop takes the
    // pairs at 0 and 2 and stops at 4, giving "Text (*.txt *.log)" and "All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns =
            parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (patterns.isEmpty())
            continue;
        // A description that already ends in its pattern list, such as "Text (*.txt)", is kept as
        // it is, so the patterns are not shown twice.
        const QString listed = QStringLiteral("(%1)").arg(patterns);
        if (description.endsWith(listed))
            filters.append(description);
        else if (description.isEmpty())
            filters.append(listed);
        else
            filters.append(description + QLatin1Char(' ') + listed);
    }
    return filters;
}

std::optional<FileDialogResult> showFileDialog(QWidget* parent, const FileDialogRequest& request,
                                               QFileDialog::AcceptMode mode) {
    FileDialog dialog(parent, request.title, request.initialFolder);
    // Qt wants this option set before the dialog's other properties.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    const QStringList filters = nameFiltersOf(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogResult result;
    result.path = dialog.selectedFiles().constFirst();
    // With default "txt", "a.TXT" does not differ but "a.log" does. Without a default extension
    // there is nothing to differ from, so the flag stays false.
    result.extensionDiffers =
        !request.defaultExtension.isEmpty() &&
        QFileInfo(result.path).suffix().compare(request.defaultExtension, Qt::CaseInsensitive) != 0;
    return result;
}

} // namespace

std::optional<FileDialogResult> QtCommonDialogs::openFile(const FileDialogRequest& request) {
    return showFileDialog(parent_(), request, QFileDialog::AcceptOpen);
}

std::optional<FileDialogResult> QtCommonDialogs::saveFile(const FileDialogRequest& request) {
    return showFileDialog(parent_(), request, QFileDialog::AcceptSave);
}
