// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMap>
#include <QString>

#include <optional>

// Our help file format, UTF-8 text: a first line "title: ...", a section "[contents]" and one
// section "[topic N] Title" per help number, each running to the next section header. Inside a
// section a blank line ends a paragraph, "== " starts a heading, "- " a list item, {N} links to
// topic N (shown by its title) and `...` marks what is typed.
class HelpFile {
public:
    struct Topic {
        QString title;
        QString text;
    };

    // nullopt when the file cannot be read, is no regular file or is too large to be a help file.
    static std::optional<HelpFile> load(const QString& path);
    static HelpFile parse(const QString& text);

    QString title() const { return title_; }
    QString contents() const { return contents_; }
    std::optional<Topic> topic(int number) const;
    QList<int> topicNumbers() const { return topics_.keys(); }

private:
    QString title_;
    QString contents_;
    QMap<int, Topic> topics_;
};
