// Any bytes read as RTF, written by our writer and read again: nothing may crash, what the reader
// gives must show the same after the writer, and a second pass must change nothing.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RichDocument document = Rtf::read(bytes);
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
