// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_window.h"

#include "help_messages.h"
#include "help_page.h"
#include "program_icon.h"

#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Copies help text as it was written, so that a command copied from the help can be pasted.
class HelpBrowser final : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    // Only the plain text format is filled in, so a paste carries no formatting from the help
    // page. The caller takes ownership of the returned data.
    QMimeData* createMimeDataFromSelection() const override {
        auto* data = new QMimeData;
        data->setText(HelpPage::asWritten(textCursor().selection().toPlainText()));
        return data;
    }
};

} // namespace

HelpWindow::HelpWindow(std::function<bool()> isGreek, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , isGreek_(std::move(isGreek))
    , browser_(new HelpBrowser(this))
    , contentsButton_(new QPushButton(this))
    , backButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("helpWindow"));
    // A window that stays on top of the others would cover its own help.
    if (parent)
        setWindowFlag(Qt::WindowStaysOnTopHint,
                      parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    setWindowIcon(ProgramIcon::icon());
    // With this off, a click on a link only emits anchorClicked and followLink decides what to
    // show. Otherwise the browser would try to load the link's address itself as a document.
    browser_->setOpenLinks(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton_);
    buttons->addWidget(backButton_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { showTopic(0); });
    connect(backButton_, &QPushButton::clicked, this, &HelpWindow::goBack);
    resize(560, 520);
}

void HelpWindow::openContents(const QString& helpFile) {
    helpFile_ = helpFile;
    file_ = HelpFile::load(helpFile);
    // Topic numbers belong to one file, so the trail through the previous one is dropped. After a
    // failed load this also makes currentTopic return 0 and leaves goBack nothing to show.
    history_.clear();
    setLabels();
    if (!file_) {
        setWindowTitle(HelpMessages::viewerTitle(isGreek_()));
        // The browser reads this as HTML, so the message is escaped: a "<" or "&" in the path
        // would otherwise be taken for markup.
        browser_->setHtml(HelpMessages::missingFile(isGreek_(), helpFile).toHtmlEscaped());
        backButton_->setEnabled(false);
        contentsButton_->setEnabled(false);
        return;
    }
    setWindowTitle(file_->title());
    contentsButton_->setEnabled(true);
    showTopic(0);
}

void HelpWindow::showTopic(int number) {
    if (!file_)
        return;
    // Showing the current page again adds no entry, so neighbouring entries differ. Opening 0, 5
    // and 5 again leaves 0, 5, and one step back reaches the contents.
    if (history_.empty() || history_.back() != number)
        history_.push_back(number);
    showPage(number);
}

void HelpWindow::goBack() {
    // The first entry is never popped, so back() below has an element. With 0, 5, 7 the 7 goes and
    // topic 5 is shown.
    if (history_.size() < 2)
        return;
    history_.pop_back();
    showPage(history_.back());
}

// Draws a page without changing the history, which callers must update first because the back
// button's state depends on its size. It also needs a loaded file: showTopic checks that, and
// goBack relies on openContents clearing the history when loading fails.
void HelpWindow::showPage(int number) {
    const bool greek = isGreek_();
    if (number == 0)
        browser_->setHtml(HelpPage::contents(*file_));
    else if (file_->topic(number))
        browser_->setHtml(HelpPage::topic(*file_, number, true));
    else
        browser_->setHtml(HelpMessages::missingTopic(greek, number).toHtmlEscaped());
    backButton_->setEnabled(history_.size() > 1);
}

void HelpWindow::followLink(const QUrl& link) {
    if (link.scheme() != QLatin1String("topic"))
        return;
    bool ok = false;
    const int number = link.path().toInt(&ok);
    // A link "topic:12" has the path "12" and opens topic 12. Text that is not a number, zero and
    // negative numbers are ignored.
    if (ok && number > 0)
        showTopic(number);
}

void HelpWindow::setLabels() {
    const bool greek = isGreek_();
    contentsButton_->setText(greek ? QStringLiteral("Περιεχόμενα") : QStringLiteral("Contents"));
    backButton_->setText(greek ? QStringLiteral("Πίσω") : QStringLiteral("Back"));
}
