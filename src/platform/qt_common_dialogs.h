// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "common_dialogs.h"

#include <functional>

// The common dialogs as Qt shows them; the font dialog in the interface language of the moment.
class QtCommonDialogs final : public CommonDialogs {
public:
    QtCommonDialogs(std::function<bool()> isGreek, std::function<QWidget*()> parent);

    std::optional<OleColor> chooseColor(OleColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset, int minSize,
                                         int maxSize) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FolderDialogRequest& request) override;

private:
    std::function<bool()> isGreek_;
    std::function<QWidget*()> parent_;
};
