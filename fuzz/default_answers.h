// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/common_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/prompter.h"
#include "platform/registry.h"

#include <optional>

// The services of a copy that runs unattended under a fuzzer: every question gets its default
// answer, every dialog is cancelled, and nothing is shown or started. Unlike the tests' scripted
// doubles, nothing here fails: any prompt the input leads to is a normal outcome.
class DefaultAnswers final : public Prompter,
                             public CommonDialogs,
                             public HelpViewer,
                             public Registry,
                             public ProgramStarter {
public:
    Prompt::Answer messageBox(const QString&, const QString&, Prompt::Buttons, Prompt::Icon,
                              Prompt::Answer defaultButton, Prompt::Guard) override {
        return defaultButton;
    }
    QString inputBox(const QString&, const QString&, const QString& defaultAnswer) override {
        return defaultAnswer;
    }
    void beep() override {}

    std::optional<OleColor> chooseColor(OleColor) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&, int, int) override {
        return std::nullopt;
    }
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<QString> chooseFolder(const FolderDialogRequest&) override {
        return std::nullopt;
    }

    void showContents(const QString&) override {}
    void showTopic(const QString&, int) override {}

    std::optional<QString> value(RegistryRoot, const QString&, const QString&) const override {
        return std::nullopt;
    }

    bool start(const QString&) override { return false; }
};
