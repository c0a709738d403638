// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_help_viewer.h"

#include "help_file.h"
#include "help_messages.h"
#include "help_page.h"
#include "help_popup.h"
#include "help_window.h"

#include <QApplication>
#include <QCursor>

// Shows help contents in one lasting window and single topics in a popup that each request
// replaces. Language and parent widget are asked for through the two functions when needed, so a
// change of either counts from the next call.
TextHelpViewer::TextHelpViewer(std::function<bool()> isGreek, std::function<QWidget*()> parent)
    : isGreek_(std::move(isGreek))
    , parent_(std::move(parent)) {}

TextHelpViewer::~TextHelpViewer() {
    // Either may have gone with its parent widget already; its QPointer is then null and the
    // delete does nothing.
    delete window_;
    delete popup_;
}

HelpWindow* TextHelpViewer::window() const {
    return window_;
}

HelpPopup* TextHelpViewer::popup() const {
    return popup_;
}

void TextHelpViewer::showContents(const QString& helpFile) {
    if (!window_)
        window_ = new HelpWindow(isGreek_, parent_());
    window_->openContents(helpFile);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TextHelpViewer::showTopic(const QString& helpFile, int topic) {
    const bool greek = isGreek_();
    const std::optional<HelpFile> file = HelpFile::load(helpFile);
    QString html;
    // The messages are plain text shown as HTML, so they are escaped: a path holding & or < would
    // otherwise be read as markup.
    if (!file)
        html = HelpMessages::missingFile(greek, helpFile).toHtmlEscaped();
    else if (file->topic(topic))
        html = HelpPage::topic(*file, topic, false);
    else
        html = HelpMessages::missingTopic(greek, topic).toHtmlEscaped();
    if (popup_)
        popup_->close();
    // A modal window in front (the About box, the macro editor) would keep the mouse from it.
    QWidget* modal = QApplication::activeModalWidget();
    popup_ = new HelpPopup(modal ? modal : parent_());
    popup_->showText(html, QCursor::pos());
}
