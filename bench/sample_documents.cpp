#include "sample_documents.h"

#include "platform/rtf_writer.h"

namespace {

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
    format.size = 8 + double(random() % 16) / 2;
    format.bold = random() % 3 == 0;
    format.italic = random() % 4 == 0;
    format.underline = random() % 6 == 0;
    format.strikethrough = random() % 12 == 0;
    if (random() % 3 == 0)
        format.color = OleColor(random() % 0x1000000);
    return format;
}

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
    while (Rtf::write(document).size() < 1024 * 1024) {
        for (int i = 0; i < 500; ++i)
            document.paragraphs.append(randomParagraph(random, 1 + int(random() % 6)));
    }
    return document;
}

} // namespace SampleDocuments
