#include "code_page.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <iconv.h>
#include <map>
#include <memory>

namespace {

// The single-byte Windows code pages; the others (932, 936, ...) need more than one byte.
bool isSingleByte(int number) {
    return number == 874 || (number >= 1250 && number <= 1258);
}

// One byte through iconv; nothing when the code page leaves the byte undefined.
std::optional<QChar> convertByte(iconv_t converter, unsigned char byte) {
    char in[1] = {char(byte)};
    char out[8] = {};
    char* inPointer = in;
    char* outPointer = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == size_t(-1))
        return std::nullopt;
    if (sizeof out - outLeft != 2)
        return std::nullopt;
    const auto low = static_cast<unsigned char>(out[0]);
    const auto high = static_cast<unsigned char>(out[1]);
    return QChar(char16_t(low | (high << 8)));
}

} // namespace

CodePage::CodePage(int number) {
    if (!isSingleByte(number))
        return;
    const QByteArray name = "CP" + QByteArray::number(number);
    iconv_t converter = iconv_open("UTF-16LE", name.constData());
    if (converter == iconv_t(-1))
        return;
    std::array<std::optional<QChar>, 256> defined;
    for (int byte = 0; byte < 256; ++byte)
        defined[byte] = convertByte(converter, static_cast<unsigned char>(byte));
    iconv_close(converter);

    // An undefined byte still stands for one character: itself read as Latin-1, or a private-use
    // character when that one is taken, so every byte survives a round trip.
    for (int byte = 0; byte < 256; ++byte) {
        if (defined[byte]) {
            toChar_[byte] = *defined[byte];
            continue;
        }
        const QChar latin1{char16_t(byte)};
        const bool taken = std::any_of(defined.begin(), defined.end(),
                                       [&](const auto& c) { return c && *c == latin1; });
        toChar_[byte] = taken ? QChar(char16_t(0xF700 + byte)) : latin1;
    }
    valid_ = true;
}

const CodePage* CodePage::windows(int number) {
    static QMutex mutex;
    static std::map<int, std::unique_ptr<CodePage>> pages;
    const QMutexLocker lock(&mutex);
    auto found = pages.find(number);
    if (found == pages.end())
        found = pages.emplace(number, std::unique_ptr<CodePage>(new CodePage(number))).first;
    return found->second->valid_ ? found->second.get() : nullptr;
}

const CodePage& CodePage::greek() {
    static const CodePage* const page = windows(1253);
    return *page;
}

std::optional<unsigned char> CodePage::toByte(QChar c) const {
    if (c.unicode() < 0x80 && toChar_[c.unicode()] == c)
        return static_cast<unsigned char>(c.unicode());
    for (int byte = 0x80; byte < 256; ++byte) {
        if (toChar_[byte] == c)
            return static_cast<unsigned char>(byte);
    }
    for (int byte = 0; byte < 0x80; ++byte) {
        if (toChar_[byte] == c)
            return static_cast<unsigned char>(byte);
    }
    return std::nullopt;
}

QString CodePage::decode(QByteArrayView bytes) const {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = toChar_[static_cast<unsigned char>(byte)];
    return text;
}

QByteArray CodePage::encode(QStringView text) const {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one "?", not one per surrogate.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const std::optional<unsigned char> byte = toByte(c);
        bytes.append(byte ? char(*byte) : '?');
    }
    return bytes;
}
