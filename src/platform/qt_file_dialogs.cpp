#include "qt_common_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

// Our filters are "Description|*.ext|..." pairs, one more "|" possibly ending the list; Qt lists
// each pair as "Description (*.ext)", several patterns separated by blanks.
QStringList nameFiltersOf(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns =
            parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        if (patterns.isEmpty())
            continue;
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
    QFileDialog dialog(parent, request.title, request.initialFolder);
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
