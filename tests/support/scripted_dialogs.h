// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/common_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/registry.h"

#include <QMap>
#include <QString>

#include <deque>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

// Common dialogs that answer from a queue (std::nullopt answers Cancel); a dialog with no queued
// answer of its kind fails the running test. Every request is recorded.
class ScriptedDialogs final : public CommonDialogs {
public:
    void color(std::optional<OleColor> answer) { colors_.push_back(answer); }
    void font(std::optional<FontChoice> answer) { fonts_.push_back(answer); }
    void open(std::optional<FileDialogResult> answer) { opens_.push_back(answer); }
    void save(std::optional<FileDialogResult> answer) { saves_.push_back(answer); }
    void folder(std::optional<QString> answer) { folders_.push_back(answer); }

    std::optional<OleColor> chooseColor(OleColor initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& preset, int minSize,
                                         int maxSize) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<QString> chooseFolder(const FolderDialogRequest& request) override;

    bool allAnswered() const;

    std::vector<OleColor> colorPresets;
    std::vector<FontChoice> fontPresets;
    std::vector<std::pair<int, int>> fontSizeLimits; // smallest and largest size offered
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<FolderDialogRequest> folderRequests;
    // Runs as each dialog appears, before it answers, so that a test can make the dialog fail.
    std::function<void()> whenShown;

private:
    void showing() const;

    std::deque<std::optional<OleColor>> colors_;
    std::deque<std::optional<FontChoice>> fonts_;
    std::deque<std::optional<FileDialogResult>> opens_;
    std::deque<std::optional<FileDialogResult>> saves_;
    std::deque<std::optional<QString>> folders_;
};

// Records what help was asked for.
class RecordingHelpViewer final : public HelpViewer {
public:
    struct Shown {
        QString file;
        int topic; // 0: the contents page
    };
    void showContents(const QString& helpFile) override { shown.push_back({helpFile, 0}); }
    void showTopic(const QString& helpFile, int topic) override {
        shown.push_back({helpFile, topic});
    }

    std::vector<Shown> shown;
};

// Registry values held in memory; set(key, name, value) sets a value of the machine's root.
class MemoryRegistry final : public Registry {
public:
    void set(const QString& key, const QString& name, const QString& value) {
        set(RegistryRoot::LocalMachine, key, name, value);
    }
    void set(RegistryRoot root, const QString& key, const QString& name, const QString& value) {
        values_[path(root, key, name)] = value;
    }
    std::optional<QString> value(RegistryRoot root, const QString& key,
                                 const QString& name) const override;

private:
    static QString path(RegistryRoot root, const QString& key, const QString& name) {
        return QString::number(int(root)) + QLatin1Char('|') + key + QLatin1Char('|') + name;
    }

    QMap<QString, QString> values_;
};

class RecordingStarter final : public ProgramStarter {
public:
    bool start(const QString& path) override {
        started.push_back(path);
        return succeeds;
    }

    std::vector<QString> started;
    bool succeeds = true;
};
