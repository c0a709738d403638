// rtf_convert text FILE: the plain text of an RTF file, in UTF-8, one line per paragraph.
// rtf_convert rtf FILE: the file read and written again by Parlavox's own writer.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QFile>
#include <QStringEncoder>

#include <cstdio>
#include <cstring>

namespace {

// The text converted into one buffer made large enough for it first.
QByteArray plainText(const RichDocument& document) {
    qsizetype units = 0;
    for (const RichParagraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs)
            units += run.text.size();
        ++units;
    }
    QStringEncoder utf8(QStringEncoder::Utf8);
    QByteArray output(utf8.requiredSpace(units), Qt::Uninitialized);
    char* out = output.data();
    for (const RichParagraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs)
            out = utf8.appendToBuffer(out, run.text);
        *out++ = '\n';
    }
    output.truncate(out - output.constData());
    return output;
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
    const RichDocument document = Rtf::read(QByteArrayView(file.readAll()));
    const QByteArray output =
        std::strcmp(argv[1], "text") == 0 ? plainText(document) : Rtf::write(document).toLatin1();
    std::fwrite(output.constData(), 1, std::size_t(output.size()), stdout);
    return 0;
}
