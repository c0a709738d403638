// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// rtf_convert text FILE: the plain text of an RTF file, in UTF-8, one line per paragraph.
// rtf_convert rtf FILE: the file read and written again by Parlavox's own writer.
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr qsizetype OutputChunk = 64 * 1024;

// The UTF-8 of a character below U+0800, padded so that it is copied whole.
struct ShortForm {
    char bytes[2];
    std::uint8_t length;
};

constexpr std::array<ShortForm, 0x800> shortForms = [] {
    std::array<ShortForm, 0x800> forms{};
    for (std::size_t c = 0; c < forms.size(); ++c) {
        forms[c] = c < 0x80 ? ShortForm{{char(c), 0}, 1}
                            : ShortForm{{char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))}, 2};
    }
    return forms;
}();

// The text converted to UTF-8 as the reader finds it into one small buffer, written out whenever
// it fills: no document is built, so memory stays that of the input and the buffer. A surrogate
// without its other half becomes U+FFFD, as plain_rtf_text writes it.
class PlainTextWriter : public Rtf::TextReceiver {
public:
    ~PlainTextWriter() override {
        out_ = endHalf(out_);
        flush();
    }

    void characters(QStringView text) override {
        while (!text.isEmpty()) {
            const QStringView piece = text.first(std::min(text.size(), Piece));
            if (std::end(buffer_) - out_ < MaxBytes * piece.size())
                flush();
            out_ = put(out_, piece);
            text = text.sliced(piece.size());
        }
    }

    void paragraphEnd() override {
        if (std::end(buffer_) - out_ < MaxBytes)
            flush();
        out_ = endHalf(out_);
        *out_++ = '\n';
    }

private:
    // The most bytes one unit writes: a lone high surrogate's U+FFFD and then three more, the
    // last of them padding.
    static constexpr qsizetype MaxBytes = 7;
    static constexpr qsizetype Piece = OutputChunk / MaxBytes;

    // Characters below U+0800, Latin and Greek among them, are looked up in a table: text mixes
    // ASCII and Greek from word to word, and a table takes no branch between them.
    char* put(char* out, QStringView piece) {
        const QChar* at = piece.begin();
        while (at != piece.end()) {
            if (high_ == 0) {
                for (; at != piece.end() && at->unicode() < std::size(shortForms); ++at) {
                    const ShortForm& form = shortForms[at->unicode()];
                    std::memcpy(out, form.bytes, sizeof form.bytes);
                    out += form.length;
                }
            }
            if (at != piece.end())
                out = putOther(out, (at++)->unicode());
        }
        return out;
    }

    // A character from U+0800 on, or a surrogate's half.
    char* putOther(char* out, char16_t c) {
        if (high_ != 0) {
            const char16_t high = std::exchange(high_, 0);
            if (QChar::isLowSurrogate(c))
                return encode(out, QChar::surrogateToUcs4(high, c));
            out = encode(out, QChar::ReplacementCharacter);
        }
        if (!QChar::isHighSurrogate(c))
            return encode(out, c);
        high_ = c;
        return out;
    }

    char* endHalf(char* out) {
        return std::exchange(high_, 0) != 0 ? encode(out, QChar::ReplacementCharacter) : out;
    }

    static char* encode(char* out, char32_t c) {
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | c >> 18);
            *out++ = char(0x80 | (c >> 12 & 0x3F));
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
        return out;
    }

    void flush() {
        std::fwrite(buffer_, 1, std::size_t(out_ - buffer_), stdout);
        out_ = buffer_;
    }

    char buffer_[OutputChunk];
    char* out_ = buffer_;
    char16_t high_ = 0;
};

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
    if (std::strcmp(argv[1], "text") == 0) {
        PlainTextWriter writer;
        Rtf::readText(rtf, writer);
    } else {
        const QByteArray output = Rtf::write(Rtf::read(rtf)).toLatin1();
        std::fwrite(output.constData(), 1, std::size_t(output.size()), stdout);
    }
    return 0;
}
