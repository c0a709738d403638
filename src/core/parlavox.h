// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/shared_state.h"
#include "platform/dialog_translation.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ArrivalPump;
class CommonDialogs;
struct Command;
class FrmMain;
class HelpViewer;
class PortMapper;
class PortMapping;
class Notifier;
class ProgramStarter;
class Prompter;
class QWidget;
class Registry;

// Where a copy reaches the person and the system. A null interface means the desktop one; tests
// pass scripted doubles and temporary folders.
struct Services {
    Prompter* prompter = nullptr;
    CommonDialogs* dialogs = nullptr;
    HelpViewer* help = nullptr;
    Registry* registry = nullptr;
    ProgramStarter* starter = nullptr;
    QString programFolder;  // the help files; empty: beside the executable, or where installed
    QString settingsFolder; // Parlavox.ini; empty: beside the program, or the user's config folder
    PortMapper* portMapper = nullptr; // the home router's port forwarding
    Notifier* notifier = nullptr;     // desktop notifications and the urgency hint
};

// One running copy of the program: it owns the shared state and the main window, so that two
// copies can run side by side in one process.
class Parlavox : public QObject, public SharedState {
    Q_OBJECT

public:
    explicit Parlavox(Services services = {});
    ~Parlavox() override;

    // Loads the main window (the start-up sequence), shows it and continues start-up. The load
    // puts the program together and is the wiring's (core/parlavox_load.cpp).
    void start();
    // Only the load: the window exists, its events are wired and the start-up sequence has run.
    void load();

    FrmMain& frmMain() { return *frmMain_; }
    // What the peer sends, on its way from the socket to the dialogue; made with the window.
    ArrivalPump& arrivalPump() { return *arrivalPump_; }
    Prompter& prompter() { return *prompter_; }
    CommonDialogs& dialogs() { return *dialogs_; }
    HelpViewer& help() { return *help_; }
    Registry& registry() { return *registry_; }
    ProgramStarter& starter() { return *starter_; }
    PortMapping& portMapping() { return *portMapping_; }
    Notifier& notifier() { return *notifier_; }
    // The language of Qt's own dialogs, switched with the interface language.
    DialogTranslation& dialogTranslation() { return dialogTranslation_; }
    const QString& programFolder() const { return programFolder_; }
    const QString& settingsFolder() const { return settingsFolder_; }

    // Unloads the main window from code: the connection returns to idle and the copy ends.
    void Unload();
    bool isEnded() const { return ended_; }

    // A settings write failed and the person was told; the next write that succeeds clears it,
    // so that a later failure is told again, but one that lasts is told only once.
    bool settingsUnsavedShown = false;
    // Handler nesting, so that a copy that ends inside a nested handler unwinds all of them.
    int handlerDepth = 0;
    // A long entry goes into the dialogue a piece at a time with the window answering between
    // the pieces; nothing else may be appended meanwhile.
    bool dialogueGrowing = false;
    // The macro editor's editing box while the editor is open: the closing step of its handlers.
    QWidget* macroEditingBox = nullptr;
    // Creates the macro editor, runs its opening steps and shows it modally; its Run leaves the
    // macro in MacroToRun. Unset while the program has no editor.
    std::function<void(Parlavox&)> runMacroEditor;
    // The slash command a keyword names, for the interpreter: the load sets it to the command
    // table's lookup, which reaches every feature's action.
    const Command* (*commandFor)(const QString& keyword) = nullptr;

signals:
    void ended();

private:
    QString programFolder_;
    QString settingsFolder_;
    std::unique_ptr<Prompter> ownedPrompter_;
    std::unique_ptr<CommonDialogs> ownedDialogs_;
    std::unique_ptr<HelpViewer> ownedHelp_;
    std::unique_ptr<Registry> ownedRegistry_;
    std::unique_ptr<ProgramStarter> ownedStarter_;
    std::unique_ptr<PortMapper> ownedPortMapper_;
    std::unique_ptr<Notifier> ownedNotifier_;
    std::unique_ptr<Prompter> modalPrompter_;
    std::unique_ptr<CommonDialogs> modalDialogs_;
    Prompter* prompter_ = nullptr;
    CommonDialogs* dialogs_ = nullptr;
    HelpViewer* help_ = nullptr;
    Registry* registry_ = nullptr;
    ProgramStarter* starter_ = nullptr;
    Notifier* notifier_ = nullptr;
    DialogTranslation dialogTranslation_;
    // Goes after the window, whose socket may still report while it is destroyed.
    std::unique_ptr<ArrivalPump> arrivalPump_;
    std::unique_ptr<FrmMain> frmMain_;
    // After the mapper, so that it still has it for the last removal when the copy goes.
    std::unique_ptr<PortMapping> portMapping_;
    bool ended_ = false;
};
