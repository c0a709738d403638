// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sample_documents.h"

#include "platform/rtf_writer.h"

#include <algorithm>

namespace {

// Builds reproducible rich-text documents from two word lists and a random engine passed by
// reference. Words are joined into a run's text, each run gets its own format, runs make
// paragraphs, and the two document builders append paragraphs until the RTF written from them is
// long enough. All draws come from that one engine, so adding, dropping or reordering one changes
// everything generated after it.
const char16_t* const greekWords[] = {u"καλημέρα", u"τι",  u"κάνεις", u"σήμερα", u"ΕΓΏ",
                                      u"φίλε",     u"ώρα", u"Ώρα",    u"νέα",    u"ευχαριστώ"};
const char16_t* const latinWords[] = {u"hello",       u"/me",  u"waves", u"$r",        u"{braces}",
                                      u"back\\slash", u"café", u"naïve", u"tab\there", u"😀"};

QString randomText(std::mt19937& random, int words) {
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += u' ';
        const bool greek = random() % 2 == 0;
        // The modulus must match the length of both lists; a shorter list would be read past its
        // end.
        text += QString::fromUtf16(greek ? greekWords[random() % 10] : latinWords[random() % 10]);
    }
    return text;
}

} // namespace

namespace SampleDocuments {

CharFormat randomFormat(std::mt19937& random) {
    static const QString fonts[] = {QStringLiteral("Tahoma"), QStringLiteral("Arial"),
                                    QStringLiteral("Times New Roman")};
    CharFormat format;
    format.fontName = fonts[random() % 3];
    format.charset = random() % 4 == 0 ? 0 : 161;
    // Dividing as double keeps the half steps: a draw of 15 gives 8 + 7.5 = 15.5, the largest
    // size.
    format.size = 8 + double(random() % 16) / 2;
    format.bold = random() % 3 == 0;
    format.italic = random() % 4 == 0;
    format.underline = random() % 6 == 0;
    format.strikethrough = random() % 12 == 0;
    if (random() % 3 == 0)
        format.color = OleColor(random() % 0x1000000);
    return format;
}

// Needs at least one run, since back() on an empty list is undefined.
RichParagraph randomParagraph(std::mt19937& random, int runs) {
    RichParagraph paragraph;
    for (int i = 0; i < runs; ++i)
        paragraph.runs.append(
            TextRun{randomText(random, 1 + int(random() % 8)), randomFormat(random)});
    paragraph.markFormat = paragraph.runs.back().format;
    return paragraph;
}

RichDocument largeDocument(std::mt19937& random) {
    RichDocument document;
    // Each check writes the whole document again, so paragraphs go in 500 at a time and the result
    // may overshoot.
    while (Rtf::write(document).size() < 1024 * 1024) {
        for (int i = 0; i < 500; ++i)
            document.paragraphs.append(randomParagraph(random, 1 + int(random() % 6)));
    }
    return document;
}

RichDocument chatDialogue(std::mt19937& random, qsizetype rtfBytes) {
    CharFormat stamp;
    stamp.fontName = QStringLiteral("Arial");
    stamp.size = 7;
    CharFormat label = stamp;
    label.size = 8;
    label.bold = true;
    RichDocument document;
    // Written in steps, since only the writer knows how long the RTF of a document is.
    for (qsizetype written = 0; written < rtfBytes; written = Rtf::write(document).size()) {
        // For 1,000,000 bytes the first step adds 4000 entries; the minimum of 1000 keeps later
        // steps from shrinking to a few entries per rewrite.
        const qsizetype entries = std::max<qsizetype>(1000, (rtfBytes - written) / 250);
        for (qsizetype i = 0; i < entries; ++i) {
            // Counted over the whole document, so times and speakers carry on across steps: entry
            // 3661 is stamped 01:01:01 and, being odd, is the peer's.
            const qsizetype entry = document.paragraphs.size();
            const int seconds = int(entry % 86'400);
            label.color = entry % 2 ? OleColor(0x800000) : OleColor(0x000080);
            RichParagraph paragraph = randomParagraph(random, 1 + int(random() % 2));
            // Prepended before the stamp, so the stamp ends up first.
            paragraph.runs.prepend(
                TextRun{entry % 2 ? QStringLiteral("<Peer>") : QStringLiteral("<Bench>"), label});
            paragraph.runs.prepend(TextRun{QStringLiteral("[2026-12-18_%1:%2:%3]")
                                               .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                                               .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                                               .arg(seconds % 60, 2, 10, QLatin1Char('0')),
                                           stamp});
            document.paragraphs.append(std::move(paragraph));
        }
    }
    return document;
}

} // namespace SampleDocuments
