// rtf_convert text FILE: the plain text of an RTF file, in UTF-8, one line per paragraph.
// rtf_convert rtf FILE: the file read and written again by Parlavox's own writer.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QFile>
#include <QStringEncoder>

#include <cstdio>
#include <cstring>

namespace {

constexpr qsizetype OutputChunk = 64 * 1024;

// The text converted a piece at a time into one small buffer, written out whenever it fills.
void writePlainText(const RichDocument& document) {
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray buffer(OutputChunk, Qt::Uninitialized);
    char* out = buffer.data();
    const auto flush = [&] {
        std::fwrite(buffer.constData(), 1, std::size_t(out - buffer.constData()), stdout);
        out = buffer.data();
    };
    for (const RichParagraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            const qsizetype room = utf8.requiredSpace(run.text.size());
            if (room > buffer.size()) {
                flush();
                buffer.resize(room);
                out = buffer.data();
            } else if (room > buffer.constData() + buffer.size() - out) {
                flush();
            }
            out = utf8.appendToBuffer(out, run.text);
        }
        if (out == buffer.constData() + buffer.size())
            flush();
        *out++ = '\n';
    }
    flush();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3 || (std::strcmp(argv[1], "text") != 0 && std::strcmp(argv[1], "rtf") != 0)) {
        std::fprintf(stderr, "usage: rtf_convert text|rtf FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rtf_convert: cannot open %s: %s\n", argv[2],
                     qPrintable(file.errorString()));
        return 1;
    }
    // Mapped rather than read, the file is read straight from the system's cache.
    const uchar* const mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    const QByteArray read = mapped ? QByteArray() : file.readAll();
    const QByteArrayView rtf = mapped ? QByteArrayView(mapped, file.size()) : QByteArrayView(read);
    const RichDocument document = Rtf::read(rtf);
    if (std::strcmp(argv[1], "text") == 0) {
        writePlainText(document);
    } else {
        const QByteArray output = Rtf::write(document).toLatin1();
        std::fwrite(output.constData(), 1, std::size_t(output.size()), stdout);
    }
    return 0;
}
