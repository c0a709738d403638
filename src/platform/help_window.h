// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "help_file.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QTextBrowser;

// The help viewer's window: a help file's contents page and its topics, reached through links,
// with a way back and to the contents. It stays on top of others when the window it helps with
// does.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    HelpWindow(std::function<bool()> isGreek, QWidget* parent);

    // Reads the file afresh and shows its contents; an unreadable file is said so in the window.
    void openContents(const QString& helpFile);
    void showTopic(int number);
    void goBack();

    QString helpFile() const { return helpFile_; }
    // 0 on the contents page.
    int currentTopic() const { return history_.empty() ? 0 : history_.back(); }
    QTextBrowser* browser() const { return browser_; }

private:
    void showPage(int number);
    void followLink(const QUrl& link);
    void setLabels();

    std::function<bool()> isGreek_;
    QTextBrowser* browser_;
    QPushButton* contentsButton_;
    QPushButton* backButton_;
    QString helpFile_;
    std::optional<HelpFile> file_;
    std::vector<int> history_;
};
