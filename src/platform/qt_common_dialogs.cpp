#include "qt_common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

QtCommonDialogs::QtCommonDialogs(std::function<QWidget*()> parent)
    : parent_(std::move(parent)) {}

std::optional<OleColor> QtCommonDialogs::chooseColor(OleColor initial) {
    QColorDialog dialog(toQColor(initial, QPalette()), parent_());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return toOleColor(dialog.selectedColor());
}

std::optional<FontChoice> QtCommonDialogs::chooseFont(const FontChoice&, int, int) {
    return std::nullopt;
}

std::optional<QString> QtCommonDialogs::chooseFolder(const FolderDialogRequest& request) {
    const QString folder =
        QFileDialog::getExistingDirectory(parent_(), request.title, request.initialFolder);
    if (folder.isEmpty())
        return std::nullopt;
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
