#pragma once

#include <QMap>
#include <QString>

#include <optional>

// Our help file format, UTF-8 text: a first line "title: ...", a section "[contents]" and one
// section "[topic N]" per help number, each running to the next section header.
class HelpFile {
public:
    static std::optional<HelpFile> load(const QString& path);
    static HelpFile parse(const QString& text);

    QString title() const { return title_; }
    QString contents() const { return contents_; }
    std::optional<QString> topic(int number) const;
    QList<int> topicNumbers() const { return topics_.keys(); }

private:
    QString title_;
    QString contents_;
    QMap<int, QString> topics_;
};
