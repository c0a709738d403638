// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modal_services.h"

#include "core/run_handler.h"

namespace {

// The scope opens before the dialog's event loop starts, and closed() runs only after show has
// returned normally; if show throws, the call is skipped and just the scope's destructor runs. The
// result is held by value so that it survives the scope. Show must return something, as a void
// result could not be stored.
template <class Show> auto whileModal(Parlavox& p, Show&& show) {
    const EventLoopScope modal(p);
    auto result = show();
    modal.closed();
    return result;
}

} // namespace

ModalPrompter::ModalPrompter(Parlavox& p, Prompter& shown)
    : p_(p)
    , shown_(shown) {}

// Capturing the arguments by reference is sound because whileModal runs the lambda before it
// returns.
Prompt::Answer ModalPrompter::messageBox(const QString& text, const QString& title,
                                         Prompt::Buttons buttons, Prompt::Icon icon,
                                         Prompt::Answer defaultButton, Prompt::Guard guard) {
    return whileModal(
        p_, [&] { return shown_.messageBox(text, title, buttons, icon, defaultButton, guard); });
}

QString ModalPrompter::inputBox(const QString& prompt, const QString& title,
                                const QString& defaultAnswer) {
    return whileModal(p_, [&] { return shown_.inputBox(prompt, title, defaultAnswer); });
}

// Opens no dialog and has no result, so it goes straight through.
void ModalPrompter::beep() {
    shown_.beep();
}

// Not spanned: the call returns while the progress display is still to be used, so a scope here
// would end too early. The caller owns the returned object.
std::unique_ptr<Progress> ModalPrompter::progress(const QString& text, const QString& title) {
    return shown_.progress(text, title);
}

ModalDialogs::ModalDialogs(Parlavox& p, CommonDialogs& shown)
    : p_(p)
    , shown_(shown) {}

// An empty optional passes through whileModal unchanged, here and in the dialogs below.
std::optional<OleColor> ModalDialogs::chooseColor(OleColor initial) {
    return whileModal(p_, [&] { return shown_.chooseColor(initial); });
}

std::optional<FontChoice> ModalDialogs::chooseFont(const FontChoice& preset, int minSize,
                                                   int maxSize) {
    return whileModal(p_, [&] { return shown_.chooseFont(preset, minSize, maxSize); });
}

std::optional<FileDialogResult> ModalDialogs::openFile(const FileDialogRequest& request) {
    return whileModal(p_, [&] { return shown_.openFile(request); });
}

std::optional<FileDialogResult> ModalDialogs::saveFile(const FileDialogRequest& request) {
    return whileModal(p_, [&] { return shown_.saveFile(request); });
}

std::optional<QString> ModalDialogs::chooseFolder(const FolderDialogRequest& request) {
    return whileModal(p_, [&] { return shown_.chooseFolder(request); });
}
