#include "qt_common_dialogs.h"

std::optional<FileDialogResult> QtCommonDialogs::openFile(const FileDialogRequest&) {
    return std::nullopt;
}

std::optional<FileDialogResult> QtCommonDialogs::saveFile(const FileDialogRequest&) {
    return std::nullopt;
}
