#pragma once

#include "common_dialogs.h"

#include <functional>

// The common dialogs as Qt shows them.
class QtCommonDialogs final : public CommonDialogs {
public:
    explicit QtCommonDialogs(std::function<QWidget*()> parent);

    std::optional<OleColor> chooseColor(OleColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset, int minSize,
                                         int maxSize) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FolderDialogRequest& request) override;

private:
    std::function<QWidget*()> parent_;
};
