// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ole_color.h"

#include <QString>

#include <optional>

class QWidget;

// The colour, font, file and folder dialogs. Each returns std::nullopt when the person cancels,
// which is never a failure.
struct FontChoice {
    QString name;
    double size = 0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    OleColor color = 0;

    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

struct FileDialogRequest {
    QString initialFolder;
    QString title;
    QString fileName;         // default name offered
    QString filter;           // "Description|*.ext|Description|*.ext" pairs
    QString defaultExtension; // added to a name typed without one; empty: none
    bool mustExist = false;   // open: the chosen file must exist
    bool confirmOverwrite = false;
};

struct FileDialogResult {
    QString path;
    // The chosen name's extension differs from the default extension.
    bool extensionDiffers = false;
};

struct FolderDialogRequest {
    QString initialFolder;
    QString title;
};

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;

    virtual std::optional<OleColor> chooseColor(OleColor initial) = 0;
    // Offers only installed fonts and sizes from minSize to maxSize; other sizes are refused
    // with the dialog kept open.
    virtual std::optional<FontChoice> chooseFont(const FontChoice& preset, int minSize,
                                                 int maxSize) = 0;
    virtual std::optional<FileDialogResult> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) = 0;
    // The chosen folder ends with the separator.
    virtual std::optional<QString> chooseFolder(const FolderDialogRequest& request) = 0;
};
