// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parlavox.h"

#include "connection/arrival_pump.h"
#include "connection/connection_status.h"
#include "connection/port_mapping.h"
#include "platform/common_dialogs.h"
#include "platform/desktop_notifier.h"
#include "platform/desktop_registry.h"
#include "platform/help_viewer.h"
#include "platform/port_mapper.h"
#include "platform/program_folder.h"
#include "platform/prompter.h"
#include "platform/qt_common_dialogs.h"
#include "platform/registry.h"
#include "platform/text_help_viewer.h"
#include "shell/frm_main.h"
#include "shell/modal_services.h"

#include <QApplication>
#include <QTimer>

// Puts together the services of one copy and later ends it. A service passed in stays the caller's
// and is used through a plain pointer; for a null one the constructor makes a desktop one that the
// copy owns. The prompter and the dialogs are reached through modal wrappers, whichever kind lies
// beneath. An empty settings folder is derived from the given program folder, or failing that from
// the program's own path. The window does not exist until load has run, and Unload needs it.
Parlavox::Parlavox(Services services)
    : programFolder_(services.programFolder.isEmpty()
                         ? ProgramFolder::helpFolderFor(ProgramFolder::path())
                         : services.programFolder)
    , settingsFolder_(services.settingsFolder.isEmpty()
                          ? ProgramFolder::settingsFolderFor(services.programFolder.isEmpty()
                                                                 ? ProgramFolder::path()
                                                                 : services.programFolder)
                          : services.settingsFolder) {
    // Passed as a function, not a pointer, because frmMain_ is still null here. While the macro
    // editor's box is set, its window is the parent instead of the main one.
    auto parentWindow = [this]() -> QWidget* {
        if (macroEditingBox)
            return macroEditingBox->window();
        return frmMain_.get();
    };
    // The language is passed as a function too, since IsGreek is set later, when the settings are
    // read.
    if (!services.prompter)
        ownedPrompter_ = std::make_unique<QtPrompter>([this] { return IsGreek; }, parentWindow);
    if (!services.dialogs)
        ownedDialogs_ = std::make_unique<QtCommonDialogs>([this] { return IsGreek; }, parentWindow);
    if (!services.help)
        ownedHelp_ = std::make_unique<TextHelpViewer>([this] { return IsGreek; }, parentWindow);
    if (!services.registry)
        ownedRegistry_ = std::make_unique<DesktopRegistry>();
    if (!services.starter)
        ownedStarter_ = std::make_unique<DesktopProgramStarter>();
    if (!services.portMapper)
        ownedPortMapper_ = std::make_unique<RouterPortMapper>();
    if (!services.notifier)
        ownedNotifier_ = std::make_unique<DesktopNotifier>(
            QStringLiteral("Parlavox"), QStringLiteral("io.github.parlavox.Parlavox"),
            QStringLiteral("parlavox"));
    // The wrappers dereference the owned objects, so this has to come after all of those have been
    // made.
    modalPrompter_ = std::make_unique<ModalPrompter>(*this, services.prompter ? *services.prompter
                                                                              : *ownedPrompter_);
    modalDialogs_ = std::make_unique<ModalDialogs>(*this, services.dialogs ? *services.dialogs
                                                                           : *ownedDialogs_);
    prompter_ = modalPrompter_.get();
    dialogs_ = modalDialogs_.get();
    help_ = services.help ? services.help : ownedHelp_.get();
    registry_ = services.registry ? services.registry : ownedRegistry_.get();
    starter_ = services.starter ? services.starter : ownedStarter_.get();
    portMapping_ = std::make_unique<PortMapping>(services.portMapper ? *services.portMapper
                                                                     : *ownedPortMapper_);
    notifier_ = services.notifier ? services.notifier : ownedNotifier_.get();
}

// Defined here because the header only forward-declares the types that the unique_ptr members
// delete, and deleting needs them complete.
Parlavox::~Parlavox() = default;

void Parlavox::Unload() {
    if (ended_)
        return;
    // Set before the steps below, so that a further Unload, even one they bring about, returns at
    // once and ended is emitted once.
    ended_ = true;
    ShowConnectionStatus(*this, *frmMain_->sckControl);
    frmMain_->tmrTimer->stop();
    frmMain_->unloadFromCode();
    // Comes last, with the timer stopped and the window unloaded; frmMain_ still holds the window
    // object.
    emit ended();
}
