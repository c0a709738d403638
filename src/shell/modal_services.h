// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/common_dialogs.h"
#include "platform/prompter.h"

class Parlavox;

// The copy's message boxes and common dialogs, each spanned by an EventLoopScope: a failure report
// answered Yes while one of them is open ends the copy without unwinding through its event loop.
class ModalPrompter final : public Prompter {
public:
    ModalPrompter(Parlavox& p, Prompter& shown);

    Prompt::Answer messageBox(const QString& text, const QString& title, Prompt::Buttons buttons,
                              Prompt::Icon icon, Prompt::Answer defaultButton,
                              Prompt::Guard guard = Prompt::Guard::None) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    void beep() override;
    std::unique_ptr<Progress> progress(const QString& text, const QString& title) override;

private:
    Parlavox& p_;
    Prompter& shown_;
};

class ModalDialogs final : public CommonDialogs {
public:
    ModalDialogs(Parlavox& p, CommonDialogs& shown);

    std::optional<OleColor> chooseColor(OleColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset, int minSize,
                                         int maxSize) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FolderDialogRequest& request) override;

private:
    Parlavox& p_;
    CommonDialogs& shown_;
};
