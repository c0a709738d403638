// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class HelpFile;

// A help file's sections as the help viewer shows them (Qt rich text). Links to topics are
// "topic:N" anchors; without links a reference shows as the topic's title.
namespace HelpPage {
QString contents(const HelpFile& file);
// The topic under its title; empty when the file has no such topic.
QString topic(const HelpFile& file, int number, bool links);
// Section text in the format of help_file.h (one line per list item).
QString render(const HelpFile& file, const QString& text, bool links);
// Copied help text as it was written: typed text is shown with joiners and no-break spaces that
// keep it on one line, and must be pasted as it is typed.
QString asWritten(QString shown);
} // namespace HelpPage
