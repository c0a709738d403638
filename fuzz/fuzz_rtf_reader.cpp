// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes read as RTF, written by our writer and read again: nothing may crash, what the reader
// gives must show the same after the writer, a second pass must change nothing, and the text
// alone, read as it is found, must be the document's.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// What a box shows of a document: the writer may declare another character set for a font (a
// Greek letter goes out as a Windows-1253 escape whatever the font's own set), which shows the
// same characters in the same look, and runs that then look alike show as one.
RichDocument shown(RichDocument document) {
    for (RichParagraph& paragraph : document.paragraphs) {
        paragraph.markFormat.charset = 0;
        QList<TextRun> runs;
        for (TextRun run : paragraph.runs) {
            run.format.charset = 0;
            if (run.text.isEmpty())
                continue;
            if (!runs.isEmpty() && runs.back().format == run.format)
                runs.back().text += run.text;
            else
                runs.append(run);
        }
        paragraph.runs = runs;
    }
    return document;
}

// The document's paragraphs as the text receiver gets them, each ended by a line feed.
class Paragraphs : public Rtf::TextReceiver {
public:
    void characters(QStringView text) override { text_ += text; }
    void paragraphEnd() override { text_ += u'\n'; }
    const QString& text() const { return text_; }

private:
    QString text_;
};

QString paragraphsOf(const RichDocument& document) {
    QString text;
    for (const RichParagraph& paragraph : document.paragraphs)
        text += paragraph.text() + u'\n';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RichDocument document = Rtf::read(bytes);
    Paragraphs paragraphs;
    Rtf::readText(bytes, paragraphs);
    if (paragraphs.text() != paragraphsOf(document))
        std::abort();
    const QString written = Rtf::write(document);
    const RichDocument again = Rtf::read(QStringView(written));
    if (!(shown(again) == shown(document)))
        std::abort();
    if (Rtf::write(again) != written)
        std::abort();
    if (Rtf::looksLikeRtf(bytes) &&
        !(Rtf::read(QStringView(QString::fromLatin1(bytes))) == document))
        std::abort();
    return 0;
}
