#include "rtf_writer.h"

#include "rtf_conventions.h"

#include <QHash>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// A format as the RTF states it: indexes into the font and colour tables, size in half points.
struct WrittenFormat {
    int font = -1;
    int halfPoints = 0;
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    friend bool operator==(const WrittenFormat&, const WrittenFormat&) = default;
};

struct Font {
    QString name;
    int charset = 0;
    const CodePage* page = nullptr;
};

int halfPointsOf(double points) {
    if (!(points > 0))
        return 0;
    const double halfPoints = std::min(points * 2, double(Rtf::MaxHalfPoints));
    return std::clamp(int(std::lround(halfPoints)), 1, Rtf::MaxHalfPoints);
}

// The output is plain ASCII, so it is built in bytes and widened once at the end. Room is made
// once per piece of text, for its longest escapes, and the bytes are then written straight in.
class RtfOutput {
public:
    explicit RtfOutput(qsizetype expectedSize) { ensure(expectedSize); }

    void raw(std::string_view text) {
        std::memcpy(ensure(qsizetype(text.size())), text.data(), text.size());
        size_ += qsizetype(text.size());
        delimit_ = false;
    }
    void word(std::string_view name) {
        char* out = ensure(qsizetype(name.size()) + 1);
        *out++ = '\\';
        std::memcpy(out, name.data(), name.size());
        size_ += qsizetype(name.size()) + 1;
        delimit_ = true;
    }
    void word(std::string_view name, int parameter) {
        word(name);
        size_ = qsizetype(writeNumber(ensure(12), parameter) - bytes_.get());
    }

    // The escapes of the text in the font's code page. A control word before literal text always
    // gets its space, so that typed text replaced inside the RTF cannot run into the word.
    void text(QStringView text, const CodePage& page, bool inFontTable = false) {
        // The longest escape, \u-32768?, takes 9 bytes; the delimiter one more.
        char* out = ensure(text.size() * 9 + 1);
        for (const QChar character : text) {
            const char16_t c = character.unicode();
            if (c >= 0x20 && c < 0x7F && !(inFontTable && c == ';')) {
                if (c == '\\' || c == '{' || c == '}')
                    *out++ = '\\';
                else if (delimit_)
                    *out++ = ' ';
                *out++ = char(c);
            } else if (c == '\t') {
                std::memcpy(out, "\\tab ", 5);
                out += 5;
            } else if (const std::optional<unsigned char> byte = page.toByte(character);
                       byte && page.defines(*byte)) {
                static constexpr char hex[] = "0123456789abcdef";
                out[0] = '\\';
                out[1] = '\'';
                out[2] = hex[*byte >> 4];
                out[3] = hex[*byte & 0xF];
                out += 4;
            } else {
                out[0] = '\\';
                out[1] = 'u';
                out = writeNumber(out + 2, int(std::int16_t(c)));
                *out++ = '?';
            }
            delimit_ = false;
        }
        size_ = qsizetype(out - bytes_.get());
    }

    QString finish() const { return QString::fromLatin1(bytes_.get(), size_); }

private:
    // Room for count more bytes; returns where they go.
    char* ensure(qsizetype count) {
        if (size_ + count > capacity_) {
            const qsizetype capacity = std::max(size_ + count, capacity_ * 2);
            std::unique_ptr<char[]> grown(new char[std::size_t(capacity)]);
            if (size_ > 0)
                std::memcpy(grown.get(), bytes_.get(), std::size_t(size_));
            bytes_ = std::move(grown);
            capacity_ = capacity;
        }
        return bytes_.get() + size_;
    }

    static char* writeNumber(char* out, int value) {
        const std::to_chars_result written = std::to_chars(out, out + 12, value);
        return written.ptr;
    }

    std::unique_ptr<char[]> bytes_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
    bool delimit_ = false;
};

class DocumentWriter {
public:
    explicit DocumentWriter(const RichDocument& document)
        : document_(document)
        , page_(CodePage::greek())
        , out_(expectedSize(document)) {}

    QString write() {
        collectTables();
        writeHeader();
        for (const RichParagraph& paragraph : document_.paragraphs)
            writeParagraph(paragraph);
        out_.raw("}\r\n");
        return out_.finish();
    }

private:
    // Enough for text that is half Greek and a few words of format per run, so that the output
    // rarely grows.
    static qsizetype expectedSize(const RichDocument& document) {
        qsizetype size = 512;
        for (const RichParagraph& paragraph : document.paragraphs) {
            size += 24;
            for (const TextRun& run : paragraph.runs)
                size += run.text.size() * 5 / 2 + 24;
        }
        return size;
    }

    // The formats in the order they are written: runs with text, then the paragraph mark.
    void collectTables() {
        for (const RichParagraph& paragraph : document_.paragraphs) {
            for (const TextRun& run : paragraph.runs) {
                if (!run.text.isEmpty())
                    formats_.push_back(writtenFormat(run.format, run.text));
            }
            formats_.push_back(writtenFormat(paragraph.markFormat, {}));
        }
    }

    WrittenFormat writtenFormat(const CharFormat& format, QStringView text) {
        WrittenFormat written;
        written.font = fontIndex(format.fontName, writtenCharset(format.charset, text));
        written.halfPoints = halfPointsOf(format.size);
        written.color = colorIndex(format.color);
        written.bold = format.bold;
        written.italic = format.italic;
        written.underline = format.underline;
        written.strikethrough = format.strikethrough;
        return written;
    }

    // Greek letters always go out as Windows-1253 escapes, which the peer and the placeholders
    // look for: a run whose font's character set lacks them is written in the same font declared
    // Greek, whole, so that typed text stays one piece.
    int writtenCharset(int charset, QStringView text) const {
        const std::optional<int> declared =
            charset == 0 ? std::nullopt : std::optional<int>(charset);
        const CodePage& page = Rtf::fontCodePage(declared, page_);
        if (&page == &page_)
            return charset;
        const bool lacksGreek = std::any_of(text.begin(), text.end(), [&](QChar c) {
            return isGreek(c) && !page.toByte(c) && page_.toByte(c);
        });
        return lacksGreek ? Rtf::GreekCharset : charset;
    }

    static bool isGreek(QChar c) { return c.unicode() >= 0x0370 && c.unicode() <= 0x03FF; }

    // Names are trimmed as the reader trims them, so that names differing only in blanks share
    // one entry both times.
    int fontIndex(const QString& untrimmedName, int charset) {
        const QString name = untrimmedName.trimmed();
        if (lastFont_ >= 0 && fonts_[lastFont_].charset == charset &&
            fonts_[lastFont_].name == name)
            return lastFont_;
        const std::pair key(name, charset);
        auto found = fontIndexes_.constFind(key);
        if (found == fontIndexes_.cend()) {
            const std::optional<int> declared =
                charset == 0 ? std::nullopt : std::optional<int>(charset);
            fonts_.append(Font{name, charset, &Rtf::fontCodePage(declared, page_)});
            found = fontIndexes_.insert(key, int(fonts_.size() - 1));
        }
        lastFont_ = *found;
        return lastFont_;
    }

    // RTF colours have red, green and blue only: the top byte of a colour is not written.
    int colorIndex(std::optional<OleColor> color) {
        if (!color || isSystemColor(*color))
            return 0;
        const OleColor rgb = *color & 0xFFFFFF;
        auto found = colorIndexes_.constFind(rgb);
        if (found == colorIndexes_.cend()) {
            colors_.append(rgb);
            found = colorIndexes_.insert(rgb, int(colors_.size()));
        }
        return *found;
    }

    void writeHeader() {
        out_.raw("{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl");
        for (qsizetype i = 0; i < fonts_.size(); ++i) {
            const Font& font = fonts_[i];
            out_.raw("{");
            out_.word("f", int(i));
            out_.word("fnil");
            if (font.charset != 0)
                out_.word("fcharset", font.charset);
            out_.text(font.name, *font.page, true);
            out_.raw(";}");
        }
        out_.raw("}\r\n{\\colortbl ;");
        for (const OleColor color : colors_) {
            out_.word("red", int(color & 0xFF));
            out_.word("green", int((color >> 8) & 0xFF));
            out_.word("blue", int((color >> 16) & 0xFF));
            out_.raw(";");
        }
        out_.raw("}\r\n");
        out_.word("viewkind", 4);
        out_.word("uc", 1);
        out_.word("pard");
    }

    void writeParagraph(const RichParagraph& paragraph) {
        for (const TextRun& run : paragraph.runs) {
            if (run.text.isEmpty())
                continue;
            switchTo(formats_[nextFormat_++]);
            out_.text(run.text, *fonts_[current_.font].page);
        }
        switchTo(formats_[nextFormat_++]);
        out_.word("par");
        out_.raw("\r\n");
    }

    // Only what changes is written. A size that goes back to none has no word of its own, so
    // \plain resets everything and the rest is stated again.
    void switchTo(const WrittenFormat& next) {
        if (next == current_)
            return;
        if (next.halfPoints == 0 && current_.halfPoints != 0) {
            out_.word("plain");
            current_ = WrittenFormat{};
            current_.font = 0;
        }
        if (next.font != current_.font)
            out_.word("f", next.font);
        if (next.halfPoints != current_.halfPoints)
            out_.word("fs", next.halfPoints);
        if (next.color != current_.color)
            out_.word("cf", next.color);
        if (next.bold != current_.bold)
            out_.word(next.bold ? "b" : "b0");
        if (next.italic != current_.italic)
            out_.word(next.italic ? "i" : "i0");
        if (next.underline != current_.underline)
            out_.word(next.underline ? "ul" : "ulnone");
        if (next.strikethrough != current_.strikethrough)
            out_.word(next.strikethrough ? "strike" : "strike0");
        current_ = next;
    }

    const RichDocument& document_;
    const CodePage& page_;
    RtfOutput out_;
    QList<Font> fonts_;
    QHash<std::pair<QString, int>, int> fontIndexes_;
    int lastFont_ = -1;
    QList<OleColor> colors_;
    QHash<OleColor, int> colorIndexes_;
    std::vector<WrittenFormat> formats_;
    std::size_t nextFormat_ = 0;
    WrittenFormat current_;
};

} // namespace

namespace Rtf {

QString write(const RichDocument& document) {
    return DocumentWriter(document).write();
}

QString escape(QStringView text) {
    RtfOutput out(text.size() + 16);
    out.text(text, CodePage::greek());
    return out.finish();
}

} // namespace Rtf
