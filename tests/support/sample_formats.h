// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/rich_text.h"

// Arial 10 and the same with one change each: the formats a reader or writer must keep.
struct SampleFormats {
    CharFormat plain;
    CharFormat bold;
    CharFormat italic;
    CharFormat underline;
    CharFormat red;

    SampleFormats() {
        plain.fontName = QStringLiteral("Arial");
        plain.size = 10;
        bold = italic = underline = red = plain;
        bold.bold = true;
        italic.italic = true;
        underline.underline = true;
        red.color = 0x0000FF;
    }

    // start, then "bold", "italic", "underlined" and "red" in their formats, apart by between.
    RichParagraph everyFormat(const QString& start, const QString& between) const {
        return RichParagraph{{TextRun{start, plain}, TextRun{QStringLiteral("bold"), bold},
                              TextRun{between, plain}, TextRun{QStringLiteral("italic"), italic},
                              TextRun{between, plain},
                              TextRun{QStringLiteral("underlined"), underline},
                              TextRun{between, plain}, TextRun{QStringLiteral("red"), red}},
                             plain};
    }
};
