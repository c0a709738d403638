// Any bytes read as RTF, written by our writer and read again: nothing may crash, and what the
// reader gives must survive the writer unchanged.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RichDocument document = Rtf::read(bytes);
    const QString written = Rtf::write(document);
    const RichDocument again = Rtf::read(QStringView(written));
    if (!(again == document))
        std::abort();
    if (Rtf::write(again) != written)
        std::abort();
    if (Rtf::looksLikeRtf(bytes) &&
        !(Rtf::read(QStringView(QString::fromLatin1(bytes))) == document))
        std::abort();
    return 0;
}
