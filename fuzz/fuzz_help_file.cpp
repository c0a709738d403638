// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a help file, read by the help viewer: the contents page and the topics in the
// help window, links followed and gone back from, and topics as the What's This popup shows them
// (rich text in a label). The windows are not shown: showing costs a screen image per input.
// Nothing may crash; every link a page shows leads to a topic ("topic:" and a number), so that no
// text of the file can make a link of its own; a link leads to its topic and Back returns.
#include "offscreen_application.h"
#include "platform/help_file.h"
#include "platform/help_page.h"
#include "platform/help_window.h"
#include "scratch_folder.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Bounds the work one input can ask for, so that a run tries many files: every shown page costs
// a layout, so links are followed from the contents and the first topic only.
constexpr qsizetype MaxTopics = 8;
constexpr qsizetype MaxLinks = 4;
constexpr qsizetype MaxPopups = 2;

std::unique_ptr<QTemporaryDir> folder;
struct Viewer {
    HelpWindow window{[] { return false; }, nullptr};
    QLabel popup;
};

Viewer* viewer = nullptr;

void check(bool holds, const char* what, const QString& detail = {}) {
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(detail));
    std::abort();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// The links of the page the window shows, checked to lead to topics.
QList<int> linksShown(const HelpWindow& window) {
    static const QRegularExpression topicLink(QStringLiteral("^topic:(\\d{1,9})$"));
    QList<int> links;
    const QTextDocument* page = window.browser()->document();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            const QRegularExpressionMatch match = topicLink.match(href);
            check(match.hasMatch(), "a page links elsewhere than to a topic", href);
            links.append(match.captured(1).toInt());
        }
    }
    return links;
}

void followLinks(HelpWindow& window, int page) {
    const QList<int> links = linksShown(window);
    for (qsizetype i = 0; i < std::min(links.size(), MaxLinks); ++i) {
        emit window.browser()->anchorClicked(QUrl(QStringLiteral("topic:%1").arg(links[i])));
        if (links[i] <= 0)
            continue;
        check(window.currentTopic() == links[i], "a link does not lead to its topic",
              QString::number(links[i]));
        if (links[i] == page)
            continue;
        window.goBack();
        check(window.currentTopic() == page, "Back does not return from a link",
              QString::number(links[i]));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    folder = makeScratchFolder();
    viewer = new Viewer;
    viewer->popup.setTextFormat(Qt::RichText);
    viewer->popup.setWordWrap(true);
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder->filePath(QStringLiteral("ParlavoxUK.hlp"));
    writeFile(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const std::optional<HelpFile> file = HelpFile::load(path);
    check(file.has_value(), "a readable help file is refused");

    HelpWindow& window = viewer->window;
    window.openContents(path);
    check(window.currentTopic() == 0, "the window opens elsewhere than on the contents");
    followLinks(window, 0);

    const QList<int> numbers = file->topicNumbers();
    for (qsizetype i = 0; i < std::min(numbers.size(), MaxTopics); ++i) {
        window.showTopic(numbers[i]);
        linksShown(window);
        if (i == 0)
            followLinks(window, numbers[i]);
    }
    for (const int number : numbers.mid(0, MaxPopups)) {
        viewer->popup.setText(HelpPage::topic(*file, number, false));
        viewer->popup.adjustSize();
    }
    return 0;
}
