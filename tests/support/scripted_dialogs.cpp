// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_dialogs.h"

#include <QTest>

namespace {

// Takes the oldest answer of one kind. With Cancel and then 255 queued, the first call gives
// nullopt and the second 255. An empty queue also gives nullopt, but marks the test as failed.
template <class T> std::optional<T> take(std::deque<std::optional<T>>& queue, const char* kind) {
    if (queue.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected %1 dialog").arg(QLatin1String(kind))),
                     __FILE__, __LINE__);
        return std::nullopt;
    }
    const bool cancelled = !queue.front().has_value();
    if (cancelled) {
        queue.pop_front();
        return std::nullopt;
    }
    // Moved out before the pop, which destroys the queue's element.
    T value = std::move(*queue.front());
    queue.pop_front();
    return value;
}

} // namespace

void ScriptedDialogs::showing() const {
    // Runs before the request is recorded or an answer taken, so if it throws, both the records
    // and the queue stay as they were.
    if (whenShown)
        whenShown();
}

std::optional<OleColor> ScriptedDialogs::chooseColor(OleColor initial) {
    showing();
    colorPresets.push_back(initial);
    return take(colors_, "colour");
}

std::optional<FontChoice> ScriptedDialogs::chooseFont(const FontChoice& preset, int minSize,
                                                      int maxSize) {
    showing();
    fontPresets.push_back(preset);
    // Pushed together with the preset, so the same index in both lists means the same dialog.
    fontSizeLimits.emplace_back(minSize, maxSize);
    return take(fonts_, "font");
}

std::optional<FileDialogResult> ScriptedDialogs::openFile(const FileDialogRequest& request) {
    showing();
    openRequests.push_back(request);
    return take(opens_, "open-file");
}

std::optional<FileDialogResult> ScriptedDialogs::saveFile(const FileDialogRequest& request) {
    showing();
    saveRequests.push_back(request);
    return take(saves_, "save-file");
}

std::optional<QString> ScriptedDialogs::chooseFolder(const FolderDialogRequest& request) {
    showing();
    folderRequests.push_back(request);
    return take(folders_, "folder");
}

// Finds answers that were queued but never asked for, the opposite case to the failure in take().
bool ScriptedDialogs::allAnswered() const {
    return colors_.empty() && fonts_.empty() && opens_.empty() && saves_.empty() &&
           folders_.empty();
}

std::optional<QString> MemoryRegistry::value(RegistryRoot root, const QString& key,
                                             const QString& name) const {
    // Looks up the joined text "root|key|name", matched exactly and with regard to case; an absent
    // entry differs from an empty value.
    const auto found = values_.constFind(path(root, key, name));
    if (found == values_.constEnd())
        return std::nullopt;
    return *found;
}
