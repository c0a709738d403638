// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rtf_writer.h"

#include "platform/rtf_reader.h"
#include "reference_rtf_writer.h"
#include "sample_documents.h"

#include <QTest>

#include <random>
#include <string_view>

using namespace std::string_view_literals;

namespace {

// The charset defaults to 161, the one the test data calls a Greek font, so most callers give only
// name and size. Bold, italic, colour and the rest keep the defaults of CharFormat.
CharFormat format(const QString& font, double size, int charset = 161) {
    CharFormat format;
    format.fontName = font;
    format.size = size;
    format.charset = charset;
    return format;
}

// Takes the format by value and returns the changed copy, so the shared tahoma constant stays as
// it is and calls can be nested, as in bold(format(...)).
CharFormat bold(CharFormat format) {
    format.bold = true;
    return format;
}

CharFormat colored(CharFormat format, OleColor color) {
    format.color = color;
    return format;
}

// The mark is the format of the paragraph's end, kept apart from the formats of its runs. It can
// differ from them, and it is the only format an empty paragraph has.
RichParagraph paragraph(QList<TextRun> runs, const CharFormat& mark) {
    return RichParagraph{std::move(runs), mark};
}

RichParagraph paragraph(QList<TextRun> runs) {
    // The mark must be copied out of the last run before the list is moved away in the next
    // statement. Without runs there is no back() to read, so the default format is used.
    const CharFormat mark = runs.isEmpty() ? CharFormat{} : runs.back().format;
    return paragraph(std::move(runs), mark);
}

const CharFormat tahoma = format(u"Tahoma"_qs, 8);

// Pieces of text where escapes differ: ASCII, RTF specials, tabs and control characters, line
// breaks, Greek in and out of Windows-1253, the page's other symbols, bytes it leaves undefined,
// the rest of Unicode and surrogates, paired and alone.
const std::u16string_view pieces[] = {u"a",
                                      u"Hello",
                                      u" ",
                                      u"42",
                                      u"/me",
                                      u"$r",
                                      u";",
                                      u"\\",
                                      u"{",
                                      u"}",
                                      u"\t",
                                      u"\r\n",
                                      u"\u2028",
                                      u"\x01",
                                      u"\x7f",
                                      u"καλημέρα",
                                      u"ΕΓΏ",
                                      u"ΐΰ",
                                      u"\u0384\u0385",
                                      u"\u038B\u03A2\u03FF",
                                      u"€«»",
                                      u"\u00A0£",
                                      u"\u00AA",
                                      u"café",
                                      u"ăşğİ",
                                      u"Привет",
                                      u"中文",
                                      u"😀",
                                      u"\xD83D",
                                      u"\xDE00",
                                      u"\uFFFD",
                                      u"\0"sv};

// Joins 0 to 11 pieces, so the text may be empty. Neighbours can combine: the lone \xD83D followed
// by the lone \xDE00 makes a valid pair, the same emoji that is also a piece of its own. The null
// character takes part because its literal has the sv suffix; a plain literal would give an empty
// view.
QString randomPieces(std::mt19937& random) {
    QString text;
    for (int i = int(random() % 12); i > 0; --i)
        text += QStringView(pieces[random() % std::size(pieces)]);
    return text;
}

// Every attribute in turn, few colours in small documents and many in large ones, so that both
// ways of finding a table entry are taken.
CharFormat randomEdgeFormat(std::mt19937& random, int colors) {
    // The names cover surrounding spaces, the characters that have a meaning in RTF, letters
    // beyond ASCII and no name at all. " Arial " and "Arial" are both there because the reader
    // returns the trimmed name for either, as normalisedForms checks.
    static const QString fonts[] = {u"Tahoma"_qs, u" Arial "_qs, u"Arial"_qs, u"A;B{c}\\d"_qs,
                                    u"Αριαλ"_qs,  QString(),     u"Font 😀"_qs};
    static const int charsets[] = {0, 1, 2, 128, 161, 162, 204, 238};
    // 10.3 is not a whole number of half points, the unit in which RTF gives sizes, so it needs
    // rounding. 0 stands for no size, and 5000 lies above the 1638 that roundTrip names as the
    // largest size.
    static const double sizes[] = {0, 0.5, 8, 10.3, 10.5, 12, 1638, 5000};
    CharFormat format;
    format.fontName = fonts[random() % std::size(fonts)];
    format.charset = charsets[random() % std::size(charsets)];
    format.size = sizes[random() % std::size(sizes)];
    format.bold = random() % 2;
    format.italic = random() % 2;
    format.underline = random() % 2;
    format.strikethrough = random() % 2;
    // One format in four has no colour and one in four has WindowText, which reads back as no
    // colour. The other half gets a numbered colour.
    switch (random() % 4) {
    case 0:
        break;
    case 1:
        format.color = OleColors::WindowText;
        break;
    default:
        // The multiplication spreads a small number over three bytes: 5 becomes 0x050A0F. With
        // colors at 6 there are six such values, so they repeat often within a document. The
        // separate bit 24 lies in the top byte, which does not survive writing and reading.
        format.color = OleColor(random() % unsigned(colors)) * 0x010203u | (random() % 2) << 24;
    }
    return format;
}

RichDocument randomEdgeDocument(std::mt19937& random, int paragraphs, int colors) {
    RichDocument document;
    for (int i = 0; i < paragraphs; ++i) {
        RichParagraph paragraph;
        // Gives 0 to 4 runs. The bound is drawn once, in the loop's initialiser. Braces evaluate
        // their parts from left to right, so the text is drawn before the format and a seed gives
        // the same run with each compiler.
        for (int runs = int(random() % 5); runs > 0; --runs)
            paragraph.runs.append(TextRun{randomPieces(random), randomEdgeFormat(random, colors)});
        // The test for empty runs guards the back() call in the other branch. Otherwise half of
        // the marks get a format of their own and half repeat the last run's.
        paragraph.markFormat = random() % 2 || paragraph.runs.isEmpty()
                                   ? randomEdgeFormat(random, colors)
                                   : paragraph.runs.back().format;
        // The first paragraph has none before it to continue, so the flag stays false there; later
        // ones have it one time in four.
        paragraph.continuesPrevious = i > 0 && random() % 4 == 0;
        document.paragraphs.append(std::move(paragraph));
    }
    return document;
}

} // namespace

// Makes the type known to QMetaType, so that it can be stored in the test tables and fetched by
// QFETCH. The macro specialises a template of Qt and has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(RichDocument)

class RtfWriterTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object and runs them in this order. A slot with
    // the suffix _data fills the table for the slot of the same name, which then runs once for
    // each row, so the two must be renamed together.
    void writesWhatARichEditControlWrites();
    void emptyDocumentIsMinimal();
    void escapes_data();
    void escapes();
    void typedTextStaysContiguous_data();
    void typedTextStaysContiguous();
    void textReplacedInsideTheRtfReadsBack_data();
    void textReplacedInsideTheRtfReadsBack();
    void eachRunOnOneLine();
    void greekLettersAreEscapesInEveryFont_data();
    void greekLettersAreEscapesInEveryFont();
    void roundTrip_data();
    void roundTrip();
    void normalisedForms();
    void sameAsTheReference_data();
    void sameAsTheReference();
    void escapeSameAsTheReference();
};

// Pins the exact text, line breaks included. Size 8 is written as \fs16, in half points. Red is
// \cf1 because entry 0 of the colour table is the empty one before the first semicolon. Bold and
// colour are switched off before \par, since the marks are plain, and the second paragraph does
// not repeat the font and size still in force.
void RtfWriterTest::writesWhatARichEditControlWrites() {
    const RichDocument document{
        {paragraph({TextRun{u"Hello "_qs, tahoma}, TextRun{u"world"_qs, bold(tahoma)}}, tahoma),
         paragraph({TextRun{u"red"_qs, colored(tahoma, OleColors::Red)}}, tahoma)}};

    QCOMPARE(Rtf::write(document),
             u"{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl{\\f0\\fnil\\fcharset161 Tahoma;}}\r\n"
             "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
             "\\viewkind4\\uc1\\pard\\f0\\fs16 Hello \\b world\\b0\\par\r\n"
             "\\cf1 red\\cf0\\par\r\n"
             "}\r\n"_qs);
}

// Both tables are written even when the document has no font and no colour to put in them.
void RtfWriterTest::emptyDocumentIsMinimal() {
    const QString empty = Rtf::write(RichDocument{});
    QCOMPARE(empty, u"{\\rtf1\\ansi\\ansicpg1253\\deff0{\\fonttbl}\r\n{\\colortbl ;}\r\n"
                    "\\viewkind4\\uc1\\pard}\r\n"_qs);
    QVERIFY(Rtf::looksLikeRtf(empty));
    QVERIFY(Rtf::read(empty).isEmpty());

    const RichDocument oneEmptyParagraph{{paragraph({}, bold(tahoma))}};
    const RichDocument read = Rtf::read(Rtf::write(oneEmptyParagraph));
    // A document counts as empty by its text, not by its number of paragraphs: this one still has
    // to equal the original, with its single bold mark.
    QVERIFY(read.isEmpty());
    QCOMPARE(read.plainText(), QString());
    QCOMPARE(read, oneEmptyParagraph);
}

void RtfWriterTest::escapes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rtf");

    QTest::newRow("small tau") << u"τ"_qs << u"\\'f4"_qs;
    QTest::newRow("capital tau") << u"Τ"_qs << u"\\'d4"_qs;
    QTest::newRow("omega with tonos") << u"ώ"_qs << u"\\'fe"_qs;
    QTest::newRow("capital omega with tonos") << u"Ώ"_qs << u"\\'bf"_qs;
    QTest::newRow("iota with dialytika and tonos") << u"ΐ"_qs << u"\\'c0"_qs;
    QTest::newRow("Greek action keyword") << u"/εγώ"_qs << u"/\\'e5\\'e3\\'fe"_qs;
    QTest::newRow("Greek action keyword in capitals") << u"/ΕΓΏ"_qs << u"/\\'c5\\'c3\\'bf"_qs;
    QTest::newRow("Greek placeholders") << u"$τ $Α"_qs << u"$\\'f4 $\\'c1"_qs;
    QTest::newRow("plain ASCII") << u"Hello, world! /me $r"_qs << u"Hello, world! /me $r"_qs;
    QTest::newRow("braces and backslash") << u"{a}\\b"_qs << u"\\{a\\}\\\\b"_qs;
    // The space belongs to the control word and is not text. Without it "\tab" and "b" would run
    // together into a different word, \tabb.
    QTest::newRow("tab keeps its space") << u"a\tb\t"_qs << u"a\\tab b\\tab "_qs;
    QTest::newRow("Windows-1253 symbols") << u"€«»\u00A0£"_qs << u"\\'80\\'ab\\'bb\\'a0\\'a3"_qs;
    QTest::newRow("Latin outside the code page") << u"café ă"_qs << u"caf\\u233? \\u259?"_qs;
    // U+00AA is below 256, but its value cannot be used as a byte: Windows-1253 assigns nothing to
    // 0xAA. The code point, 170, has to be written instead.
    QTest::newRow("character of a byte the page leaves undefined") << u"\u00AA"_qs << u"\\u170?"_qs;
    QTest::newRow("emoji as surrogate pair") << u"😀"_qs << u"\\u-10179?\\u-8704?"_qs;
    QTest::newRow("above 32767 is negative") << u"\uFFFD"_qs << u"\\u-3?"_qs;
    QTest::newRow("control character") << u"\x01"_qs << u"\\'01"_qs;
}

void RtfWriterTest::escapes() {
    QFETCH(QString, text);
    QFETCH(QString, rtf);

    // Checks the escape on its own, then that a whole document contains the same form, then that
    // reading restores the text. The \par written after the text must not add a line break to the
    // plain text.
    QCOMPARE(Rtf::escape(text), rtf);
    const RichDocument document{{paragraph({TextRun{text, tahoma}})}};
    QVERIFY(Rtf::write(document).contains(rtf));
    QCOMPARE(Rtf::read(Rtf::write(document)).plainText(), text);
}

void RtfWriterTest::typedTextStaysContiguous_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("form");

    QTest::newRow("action keyword") << u"/me"_qs << u"/me"_qs;
    QTest::newRow("remote placeholder") << u"$r"_qs << u"$r"_qs;
    QTest::newRow("Greek action keyword") << u"/εγώ"_qs << u"/\\'e5\\'e3\\'fe"_qs;
    QTest::newRow("Greek action keyword, capital omega")
        << u"/Εγ\u038F"_qs << u"/\\'c5\\'e3\\'bf"_qs;
    QTest::newRow("Greek local placeholder") << u"$τ"_qs << u"$\\'f4"_qs;
    QTest::newRow("Greek remote placeholder") << u"$Α"_qs << u"$\\'c1"_qs;
}

void RtfWriterTest::typedTextStaysContiguous() {
    QFETCH(QString, typed);
    QFETCH(QString, form);

    const CharFormat italic = [] {
        CharFormat f = format(u"Arial"_qs, 12);
        f.italic = true;
        return f;
    }();
    // The typed text stands at the start of a run, as a run of its own between two other formats,
    // and in the middle of a run. These are the places where a control word or a line break could
    // cut it.
    const RichDocument document{
        {paragraph({TextRun{typed + u" waves"_qs, bold(tahoma)}}),
         paragraph({TextRun{u"say "_qs, tahoma}, TextRun{typed, italic}, TextRun{u"!"_qs, tahoma}}),
         paragraph({TextRun{u"x"_qs + typed + u"y"_qs, colored(tahoma, OleColors::Green)}})}};
    const QString rtf = Rtf::write(document);
    // Exactly one find for each of the three places. A form split by formatting in any of them
    // would lower the count.
    QCOMPARE(rtf.count(form), 3);
}

void RtfWriterTest::textReplacedInsideTheRtfReadsBack_data() {
    QTest::addColumn<QString>("nickname");

    QTest::newRow("letters") << u"Bob"_qs;
    // Digits are the risky case after a control word with a number: "\cf1" followed directly by
    // "42" would be read as colour 142. A delimiting space has to stand between them.
    QTest::newRow("digits") << u"42"_qs;
    QTest::newRow("Greek") << u"Γιώργος"_qs;
    QTest::newRow("RTF characters") << u"a{b}\\c"_qs;
    // One space after a control word is taken as its delimiter. The nickname keeps its own space
    // only if the writer has already put a delimiter before the placeholder.
    QTest::newRow("starts with a space") << u" x"_qs;
    QTest::newRow("ends with a tab") << u"tab\t"_qs;
}

// The program swaps "$r" and "/me" for nicknames inside the RTF text; the control words written
// before them must not swallow the first characters of what replaces them.
void RtfWriterTest::textReplacedInsideTheRtfReadsBack() {
    QFETCH(QString, nickname);

    const RichDocument document{{paragraph(
        {TextRun{u"hi "_qs, tahoma}, TextRun{u"$r"_qs, bold(tahoma)},
         TextRun{u"/me"_qs, colored(tahoma, OleColors::Red)}, TextRun{u"x"_qs, tahoma}})}};
    QString rtf = Rtf::write(document);
    // The nickname has to be escaped before it goes in. The raw braces and backslash of a{b}\c
    // would otherwise be read as a group and a control word.
    rtf.replace(u"$r"_qs, Rtf::escape(nickname));
    rtf.replace(u"/me"_qs, Rtf::escape(nickname));

    const RichDocument read = Rtf::read(rtf);
    QCOMPARE(read.plainText(), u"hi "_qs + nickname + nickname + u"x"_qs);
    // Run 1 is the bold placeholder. It must hold the nickname alone, which also shows that the
    // red run after it was not merged in.
    QCOMPARE(read.paragraphs[0].runs[1].text, nickname);
    QVERIFY(read.paragraphs[0].runs[1].format.bold);
}

void RtfWriterTest::eachRunOnOneLine() {
    RichDocument document;
    for (int i = 0; i < 20; ++i) {
        CharFormat f = format(i % 2 ? u"Arial"_qs : u"Tahoma"_qs, 8 + i % 5);
        f.italic = i % 3 == 0;
        document.paragraphs.append(paragraph(
            {TextRun{u"καλημέρα /me $r "_qs + QString::number(i), f},
             TextRun{u"second {run} with a much longer text that goes on and on"_qs, bold(f)}}));
    }
    const QStringList lines = Rtf::write(document).split(u"\r\n"_qs);
    for (const RichParagraph& p : document.paragraphs) {
        for (const TextRun& run : p.runs) {
            // The search uses Rtf::escape, so it also requires write to escape a run's text in the
            // same way. A line break inserted to wrap a long run would leave no single line
            // containing the whole form.
            const QString escaped = Rtf::escape(run.text);
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& line) { return line.contains(escaped); }),
                     qPrintable(run.text));
        }
    }
}

void RtfWriterTest::greekLettersAreEscapesInEveryFont_data() {
    // The escapes column holds just the Greek part of the text and the ASCII next to it. The form
    // of the other letters is left open; they only have to read back.
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escapes");

    QTest::newRow("Cyrillic font") << 204 << u"Привет $τ"_qs << u"$\\'f4"_qs;
    QTest::newRow("Central European font") << 238 << u"/εγώ čeština"_qs << u"/\\'e5\\'e3\\'fe"_qs;
    QTest::newRow("Turkish font") << 162 << u"ğ ΑΒΓ"_qs << u"\\'c1\\'c2\\'c3"_qs;
    QTest::newRow("Western font") << 0 << u"café $Α"_qs << u"$\\'c1"_qs;
    QTest::newRow("Greek font") << 161 << u"$τ"_qs << u"$\\'f4"_qs;
}

// Placeholders and the Greek action keyword are found in the escaped form, whatever font the
// text is in; the characters themselves read back unchanged.
void RtfWriterTest::greekLettersAreEscapesInEveryFont() {
    QFETCH(int, charset);
    QFETCH(QString, text);
    QFETCH(QString, escapes);
    const RichDocument document{
        {paragraph({TextRun{text, bold(format(u"Arial"_qs, 10, charset))}})}};

    const QString rtf = Rtf::write(document);
    QVERIFY2(rtf.contains(escapes), qPrintable(rtf));
    const RichDocument read = Rtf::read(rtf);
    QCOMPARE(read.plainText(), text);
    QCOMPARE(read.paragraphs.size(), 1);
    // Mixed scripts must not split the text: a font switch for the Greek letters would come back
    // as several runs.
    QCOMPARE(read.paragraphs[0].runs.size(), 1);
    const CharFormat written = read.paragraphs[0].runs[0].format;
    QCOMPARE(written.fontName, u"Arial"_qs);
    QVERIFY(written.bold);
    // Writing what was read must give the same RTF again, so repeated loading and saving does not
    // change it.
    QCOMPARE(Rtf::write(read), rtf);
}

// These documents must come back equal, so they use values that RTF can hold unchanged: sizes in
// half points, trimmed font names and colours without a top byte. Input that changes on the way
// belongs in normalisedForms.
void RtfWriterTest::roundTrip_data() {
    QTest::addColumn<RichDocument>("document");

    const CharFormat arial = format(u"Arial"_qs, 12);
    // 10.5 is 21 half points, an odd count, so a writer or reader that kept only whole points
    // would fail here.
    CharFormat everything = format(u"Times New Roman"_qs, 10.5);
    everything.bold = everything.italic = everything.underline = everything.strikethrough = true;
    everything.color = 0x123456;

    QTest::newRow("Greek") << RichDocument{
        {paragraph({TextRun{u"Καλημέρα, τι κάνεις; Ώρα ΐΰ ς"_qs, tahoma}}),
         paragraph(
             {TextRun{u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρστυφχψω άέήίόύώ"_qs, arial}})}};
    QTest::newRow("mixed formats") << RichDocument{
        {paragraph({TextRun{u"plain "_qs, tahoma}, TextRun{u"bold "_qs, bold(tahoma)},
                    TextRun{u"everything"_qs, everything},
                    TextRun{u" red"_qs, colored(arial, 0x0000FF)},
                    TextRun{u" green"_qs, colored(arial, 0x00FF00)},
                    TextRun{u" red again"_qs, colored(arial, 0x0000FF)}},
                   tahoma),
         paragraph({TextRun{u"second"_qs, everything}}, arial)}};
    QTest::newRow("outside Windows-1253") << RichDocument{
        {paragraph({TextRun{u"😀 café 中文 ăşğ \U0001F600\u2028"_qs, tahoma},
                    TextRun{QString(QChar(u'\xD83D')) + u"lone surrogate"_qs, arial}})}};
    QTest::newRow("empty document") << RichDocument{};
    QTest::newRow("one empty paragraph") << RichDocument{{paragraph({}, tahoma)}};
    QTest::newRow("formatting only") << RichDocument{
        {paragraph({}, bold(tahoma)), paragraph({}, everything), paragraph({}, CharFormat{})}};
    QTest::newRow("empty paragraphs between text")
        << RichDocument{{paragraph({TextRun{u"a"_qs, tahoma}}), paragraph({}, tahoma),
                         paragraph({}, arial), paragraph({TextRun{u"b"_qs, arial}})}};
    // The text itself looks like RTF. If one of its braces or backslashes went out unescaped, it
    // would be read as structure instead of characters.
    QTest::newRow("braces and backslashes")
        << RichDocument{{paragraph({TextRun{u"{\\rtf1 }\\par \\'f4 \\u964? {"_qs, tahoma}}),
                         paragraph({TextRun{u"}"_qs, bold(tahoma)}})}};
    QTest::newRow("tabs and control characters") << RichDocument{
        {paragraph({TextRun{u"a\tb\t\x01\r\n\x7f"_qs, tahoma}, TextRun{u"\t"_qs, arial}})}};
    QTest::newRow("character sets") << RichDocument{
        {paragraph({TextRun{u"Greek in charset 0: αβγ é"_qs, format(u"Arial"_qs, 10, 0)},
                    TextRun{u"Кириллица"_qs, format(u"Arial"_qs, 10, 204)},
                    TextRun{u"Čeština ăéš"_qs, format(u"Arial"_qs, 10, 238)},
                    TextRun{u"Türkçe ğşİ"_qs, format(u"Arial"_qs, 10, 162)},
                    TextRun{u"symbol ·•"_qs, format(u"Symbol"_qs, 10, 2)},
                    TextRun{u"multi-byte 日本"_qs, format(u"MS Gothic"_qs, 10, 128)},
                    TextRun{u"default charset"_qs, format(u"Arial"_qs, 10, 1)}})}};
    // Size 0 means that none is set. After a run of size 10 the writer has to cancel that size, or
    // the next run would inherit it.
    QTest::newRow("size back to none") << RichDocument{
        {paragraph({TextRun{u"ten"_qs, format(u"Arial"_qs, 10)},
                    TextRun{u"none"_qs, colored(format(u"Arial"_qs, 0), OleColors::Red)},
                    TextRun{u"twelve"_qs, bold(format(u"Arial"_qs, 12))}},
                   format(u"Arial"_qs, 0))}};
    QTest::newRow("default format") << RichDocument{
        {paragraph({TextRun{u"no font τ"_qs, CharFormat{}}, TextRun{u"font"_qs, tahoma},
                    TextRun{u"none again"_qs, CharFormat{}}},
                   CharFormat{})}};
    // Each run starts with something that a control word before it could absorb: "42" after \fs16
    // would make \fs1642, "letters" after \b would make \bletters, and a minus sign or a space
    // could be taken as part of the word.
    QTest::newRow("text that could join a control word") << RichDocument{
        {paragraph({TextRun{u"42 apples"_qs, tahoma}, TextRun{u" leading space"_qs, bold(tahoma)},
                    TextRun{u"-dash"_qs, tahoma}, TextRun{u"letters"_qs, bold(tahoma)},
                    TextRun{u"  two spaces"_qs, tahoma}})}};
    // A semicolon ends a font's entry in the table, so one inside the name has to be escaped like
    // the braces and the backslash.
    QTest::newRow("font names that need escapes")
        << RichDocument{{paragraph({TextRun{u"a"_qs, format(u"A;B{c}\\d"_qs, 10)},
                                    TextRun{u"b"_qs, format(u"Αριαλ Ελληνικά"_qs, 10)},
                                    TextRun{u"c"_qs, format(u"Font 😀"_qs, 10, 0)}})}};
    QTest::newRow("mark format differs from the runs")
        << RichDocument{{paragraph({TextRun{u"bold"_qs, bold(tahoma)}}, colored(arial, 0xFF0000)),
                         paragraph({TextRun{u"next"_qs, bold(tahoma)}}, bold(tahoma))}};
    // In half points these are 3276 and 1.
    QTest::newRow("largest size") << RichDocument{
        {paragraph({TextRun{u"huge"_qs, format(u"Arial"_qs, 1638)},
                    TextRun{u"tiny"_qs, format(u"Arial"_qs, 0.5)}})}};
}

void RtfWriterTest::roundTrip() {
    QFETCH(RichDocument, document);

    const QString rtf = Rtf::write(document);
    // ASCII alone makes the toLatin1 conversion at the end lossless, so the reader must get the
    // same document from bytes as from a QString.
    for (const QChar c : rtf)
        QVERIFY2(c.unicode() < 0x80, "the RTF is plain ASCII");
    const RichDocument read = Rtf::read(rtf);
    QCOMPARE(read.plainText(), document.plainText());
    QCOMPARE(read, document);
    QCOMPARE(Rtf::write(read), rtf);
    QCOMPARE(Rtf::read(rtf.toLatin1()), document);
}

// Covers input that reads back in a simpler form. Five runs become three: the empty one
// disappears, and "one" and " two" then meet with equal formats and join.
void RtfWriterTest::normalisedForms() {
    CharFormat odd = format(u"  Arial "_qs, 10.3);
    odd.color = OleColors::WindowText;
    const RichDocument document{
        {paragraph({TextRun{u"one"_qs, tahoma}, TextRun{QString(), format(u"Arial"_qs, 12)},
                    TextRun{u" two"_qs, tahoma}, TextRun{u"x"_qs, odd},
                    TextRun{u"y"_qs, colored(tahoma, 0x7F123456)}},
                   tahoma)}};
    const QString rtf = Rtf::write(document);

    const RichDocument read = Rtf::read(rtf);
    QCOMPARE(read.paragraphs.size(), 1);
    const QList<TextRun>& runs = read.paragraphs[0].runs;
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs[0].text, u"one two"_qs);
    QCOMPARE(runs[1].format.fontName, u"Arial"_qs);
    // 10.3 points are 20.6 half points, which round to 21, and that is 10.5 points.
    QCOMPARE(runs[1].format.size, 10.5);
    QVERIFY(!runs[1].format.color);
    // Only the lower three bytes of the colour remain: 0x7F123456 becomes 0x123456.
    QCOMPARE(runs[2].format.color, std::optional<OleColor>(0x123456));
    QCOMPARE(Rtf::write(read), rtf);
}

void RtfWriterTest::sameAsTheReference_data() {
    QTest::addColumn<QList<RichDocument>>("documents");

    // The fixed seed makes failures repeatable. All the rows draw from this one generator in turn,
    // so changing or moving a row changes the random documents of the rows after it.
    std::mt19937 random(2000);
    QTest::newRow("benchmark document") << QList{SampleDocuments::largeDocument(random)};
    QList<RichDocument> lines;
    for (int i = 0; i < 2000; ++i)
        lines.append(
            RichDocument{{SampleDocuments::randomParagraph(random, 1 + int(random() % 3))}});
    QTest::newRow("benchmark chat lines") << lines;
    QTest::newRow("saved dialogue") << QList{SampleDocuments::chatDialogue(random, 300'000)};
    QList<RichDocument> small;
    // Many short documents of 1 to 4 paragraphs with few colours. The large ones below have 400
    // paragraphs each and draw from 500 colour numbers, so their colour tables grow long.
    for (int i = 0; i < 3000; ++i)
        small.append(randomEdgeDocument(random, 1 + int(random() % 4), 6));
    QTest::newRow("small edge cases, few colours") << small;
    QList<RichDocument> large;
    for (int i = 0; i < 20; ++i)
        large.append(randomEdgeDocument(random, 400, 500));
    QTest::newRow("large edge cases, many colours") << large;
    QTest::newRow("empty") << QList{RichDocument{}, RichDocument{{paragraph({}, tahoma)}},
                                    RichDocument{{paragraph({}, CharFormat{})}}};
}

// The writer's output, byte for byte, is that of the writer it replaced.
void RtfWriterTest::sameAsTheReference() {
    QFETCH(QList<RichDocument>, documents);

    for (const RichDocument& document : documents) {
        const QString rtf = Rtf::write(document);
        const QString expected = ReferenceRtf::write(document);
        if (rtf != expected) {
            // Finds the first position that differs, because these documents are too long to print
            // whole. If one text is just the beginning of the other, the loop stops at the end of
            // the shorter one.
            qsizetype at = 0;
            while (at < rtf.size() && at < expected.size() && rtf[at] == expected[at])
                ++at;
            // Shows up to 80 characters, starting 40 before the difference or at the beginning
            // when there are fewer: at position 10 the start is 0, not -30. Both excerpts go into
            // one arg call, so a "%3" inside the first is not taken for a placeholder.
            QFAIL(qPrintable(u"differs at %1: %2 instead of %3"_qs.arg(at).arg(
                rtf.mid(std::max<qsizetype>(at - 40, 0), 80),
                expected.mid(std::max<qsizetype>(at - 40, 0), 80))));
        }
    }
}

// Compares the escapes without a document around them, on 20,000 random texts. The fixed seed
// gives the same texts on each run.
void RtfWriterTest::escapeSameAsTheReference() {
    std::mt19937 random(7);
    for (int i = 0; i < 20'000; ++i) {
        const QString text = randomPieces(random);
        QCOMPARE(Rtf::escape(text), ReferenceRtf::escape(text));
    }
}

// Provides a main function with a QCoreApplication, so the tests need no display. The moc file has
// to be included below because the class with Q_OBJECT is declared in this source file and not in
// a header.
QTEST_GUILESS_MAIN(RtfWriterTest)
#include "rtf_writer_test.moc"
