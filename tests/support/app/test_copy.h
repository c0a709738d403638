// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/parlavox.h"
#include "recording_notifier.h"
#include "scripted_dialogs.h"
#include "scripted_port_mapper.h"
#include "scripted_prompter.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class FrmMain;

// One copy of the program for a test: its own temporary program folder (settings file and help
// files), scripted prompter and dialogs, recorded help and an in-memory registry.
class TestCopy {
public:
    // The settings file's text before start-up, "{folder}" standing for the program folder;
    // empty: no settings file.
    explicit TestCopy(const QString& settings = {});
    ~TestCopy();

    // Runs the load and the start-up continuation (answer their questions first).
    void start();
    // Runs only the load: the start-up sequence, without the continuation's questions.
    void load();
    // Puts the line into the command box in the typing format and presses Enter there.
    void enterLine(const QString& line);
    // Types the text into the command box key by key, any characters (QTest's keys are ASCII).
    void typeText(const QString& text);

    Parlavox& p() { return *copy_; }
    FrmMain& f();
    QString folder() const { return folder_.path(); }
    QString settingsPath() const;
    QString settingsText() const;
    // The value of one key as the settings file holds it now; nullopt when absent.
    std::optional<QString> setting(const QString& section, const QString& key) const;
    // A usable macros and log folder inside the program folder, for settings that ask none.
    QString makeFolder(const QString& name) const;
    // Settings that make start-up ask nothing: English, nickname Tester, a macros folder,
    // logging off; extra lines are appended.
    static QString quietSettings(const QString& extra = {});

    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    RecordingHelpViewer help;
    MemoryRegistry registry;
    RecordingStarter starter;
    // A test's wait never asks the real network: this router holds its answer (as a slow one
    // would) until a test releases it, and no router answers what it has not been told.
    ScriptedPortMapper portMapper;
    RecordingNotifier notifier;

private:
    QTemporaryDir folder_;
    std::unique_ptr<Parlavox> copy_;
};
