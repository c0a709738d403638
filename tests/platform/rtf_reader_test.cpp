// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rtf_reader.h"

#include "file_content.h"
#include "platform/rtf_writer.h"

#include <QFile>
#include <QStringList>
#include <QTest>

#include <utility>

namespace {

// Checks the RTF reader on sample files and on short inputs written inline, and checks that what
// it reads survives the writer. Qt Test calls a slot ending in _data to fill a table, then runs
// the slot of the same name once per row, where QFETCH picks up the row's values. Format checks
// find a run by a piece of its text, through formatOf, while other tests compare plain text or
// lists of paragraphs. ParagraphCollector takes the output of the text-only reading and rebuilds
// paragraphs to set against those of the full read. The slots share no state, so none depends on
// another having run.
QByteArray sample(const QString& name) {
    return contentOf(QStringLiteral(PARLAVOX_TEST_DATA "/rtf/") + name);
}

// The format of the run that holds the piece whole; null when no single run does.
const CharFormat* formatOf(const RichDocument& document, const QString& piece) {
    // The first match in document order wins, so a piece must be distinctive enough to name the
    // run meant. The pointer returned leads into the document and lasts only as long as the
    // document stays alive and unchanged.
    for (const RichParagraph& paragraph : document.paragraphs) {
        for (const TextRun& run : paragraph.runs) {
            if (run.text.contains(piece))
                return &run.format;
        }
    }
    return nullptr;
}

// One check of a piece's format, written "property:piece" or "property:value:piece"; a leading
// "!" expects the flag off.
QString checkFormat(const RichDocument& document, const QString& check) {
    const bool off = check.startsWith(u'!');
    // "font:Courier New:code" splits into the property "font", the value "Courier New" and the
    // piece "code", while "!underline:, " gives just "underline" and ", " once the mark is cut
    // off. At least one colon is needed, since parts[1] is read whenever there is no value.
    const QStringList parts = check.mid(off ? 1 : 0).split(u':');
    const QString& property = parts[0];
    // Everything after the second colon is joined again, so the piece of a check with a value may
    // hold colons. The piece of a flag check may not, as its first part would be taken for a
    // value.
    const QString piece = parts.size() > 2 ? parts.mid(2).join(u':') : parts[1];
    const QString value = parts.size() > 2 ? parts[1] : QString();
    const CharFormat* format = formatOf(document, piece);
    // A piece split over two runs ends here too, so this failure can mean a misplaced run boundary
    // as well as missing text.
    if (!format)
        return QStringLiteral("no run holds \"%1\"").arg(piece);
    // A flag holds when it differs from "off": bold text passes "bold" (true != false) and plain
    // text passes "!bold" (false != true). Sizes compare exactly, which works because whole and
    // half points have exact binary values. Colours are hexadecimal with blue in the high byte and
    // red in the low one, and a run without a colour equals no value, so it needs "auto".
    bool holds = false;
    if (property == u"bold")
        holds = format->bold != off;
    else if (property == u"italic")
        holds = format->italic != off;
    else if (property == u"underline")
        holds = format->underline != off;
    else if (property == u"strike")
        holds = format->strikethrough != off;
    else if (property == u"font")
        holds = format->fontName == value;
    else if (property == u"size")
        holds = format->size == value.toDouble();
    else if (property == u"charset")
        holds = format->charset == value.toInt();
    else if (property == u"color")
        holds = format->color == std::optional<OleColor>(value.toUInt(nullptr, 16));
    else if (property == u"auto")
        holds = !format->color.has_value();
    else
        return QStringLiteral("unknown check %1").arg(check);
    // An empty string means success, so the caller can test for it and otherwise print the text as
    // the reason.
    return holds ? QString() : QStringLiteral("%1 fails on \"%2\"").arg(check, piece);
}

// The paragraphs a text receiver is given, each closed by its end.
class ParagraphCollector : public Rtf::TextReceiver {
public:
    // The view is copied into current_ at once, so it need not outlive the call. A paragraph may
    // arrive in several pieces, but an empty piece counts as a failure; QVERIFY then returns
    // before the append.
    void characters(QStringView text) override {
        QVERIFY(!text.isEmpty());
        current_ += text;
    }
    // The exchange hands over the gathered text and leaves current_ empty for the next paragraph.
    // An end with no characters before it records an empty paragraph.
    void paragraphEnd() override { paragraphs.append(std::exchange(current_, QString())); }

    QStringList paragraphs;
    // Characters given after the last paragraph end, which no paragraph holds.
    const QString& unended() const { return current_; }

private:
    QString current_;
};

} // namespace

// Qt Test finds the private slots through the meta-object, so a test declared outside that section
// would not run. A _data slot must keep the exact name of its test plus the suffix.
class RtfReaderTest : public QObject {
    Q_OBJECT

private slots:
    void realWorldSamples_data();
    void realWorldSamples();
    // Reuses the sample table; the round-trip test fetches only the file column.
    void realWorldSamplesSurviveOurWriter_data() { realWorldSamples_data(); }
    void realWorldSamplesSurviveOurWriter();
    void malformedInput_data();
    void malformedInput();
    void deepNestingKeepsMemoryAndStack();
    void embeddedContentNeverShows_data();
    void embeddedContentNeverShows();
    void fontTable_data();
    void fontTable();
    void codePages_data();
    void codePages();
    void unicodeEscapes_data();
    void unicodeEscapes();
    void paragraphEnds_data();
    void paragraphEnds();
    void plainTextInput_data();
    void plainTextInput();
    void textAloneAsRead_data();
    void textAloneAsRead();
    void textFormReadsAsBytes();
    void documentText();
    void runTextsStayApart();
};

// The expected text joins paragraphs with "\r\n" and has no break after the last one. The checks
// use the small language of checkFormat.
void RtfReaderTest::realWorldSamples_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("checks");

    // The Greek words and "code" differ in font, size and character set, so the checks show that
    // all three change together at a font switch. "auto:κάνω" shows that the colour of the word
    // before it does not run on.
    QTest::newRow("rich edit control, Greek code page")
        << "richedit_greek.rtf" << QStringLiteral(u"Γεια σου, φίλε /εγώ κάνω $τ.\r\ncode Ώρα 😀")
        << QStringList{u"font:Tahoma:Γεια"_qs,  u"size:8:Γεια"_qs,
                       u"charset:161:Γεια"_qs,  u"!bold:Γεια"_qs,
                       u"bold:φίλε"_qs,         u"italic:/εγώ"_qs,
                       u"color:0000ff:/εγώ"_qs, u"auto:κάνω"_qs,
                       u"underline:$τ"_qs,      u"font:Courier New:code"_qs,
                       u"size:10:code"_qs,      u"color:008000:code"_qs,
                       u"charset:0:code"_qs};
    QTest::newRow("old rich edit control, character set per font")
        << "richedit1_greek.rtf" << QStringLiteral(u"Γεια Τεστ café\r\nblue")
        << QStringList{u"bold:Τεστ"_qs,         u"!bold:Γεια"_qs,
                       u"size:8.5:Γεια"_qs,     u"font:MS Sans Serif:café"_qs,
                       u"color:ff0000:blue"_qs, u"auto:Γεια"_qs};
    // The piece ", " is found in the first run that holds it, the separator between two formatted
    // words, so its check proves that formatting stops at the word.
    QTest::newRow("WordPad")
        << "wordpad.rtf"
        << QStringLiteral(u"Hello bold, italic, underlined, struck and blue.\r\n"
                          u"Γεια σου “quoted” – café\r\n·\tbullet item\r\npicture above\r\n"
                          u"Package is the object")
        << QStringList{u"bold:bold"_qs,         u"!bold:Hello"_qs,
                       u"italic:italic"_qs,     u"underline:underlined"_qs,
                       u"!underline:, "_qs,     u"strike:struck"_qs,
                       u"color:bb4d00:blue"_qs, u"size:11:Hello"_qs,
                       u"font:Calibri:Γεια"_qs, u"charset:161:Γεια"_qs,
                       u"charset:0:café"_qs};
    // The space in front of " struck" is part of the piece: the run boundary must fall before that
    // space, not after it.
    QTest::newRow("LibreOffice")
        << "libreoffice.rtf"
        << QStringLiteral(u"Plain text, bold and red italic.\r\nΓεια σου — underlined struck\r\n"
                          u"the link ends here")
        << QStringList{u"font:Liberation Serif:Plain text"_qs,
                       u"size:12:Plain text"_qs,
                       u"!bold:Plain text"_qs,
                       u"auto:Plain text"_qs,
                       u"bold:bold"_qs,
                       u"italic:red italic"_qs,
                       u"color:1e21c9:red italic"_qs,
                       u"underline:underlined"_qs,
                       u"!underline: struck"_qs,
                       u"strike: struck"_qs,
                       u"!strike:Γεια"_qs};
    QTest::newRow("pandoc")
        << "pandoc.rtf"
        << QStringLiteral(u"Greetings\r\nHello bold and italic, code, “quoted” — see the site.\r\n"
                          u"Γεια σου – café\r\n•\tfirst item\r\n•\tsecond item")
        << QStringList{
               u"bold:Greetings"_qs,    u"size:18:Greetings"_qs,  u"font:Helvetica:Hello"_qs,
               u"!bold:Hello"_qs,       u"bold:bold"_qs,          u"italic:italic"_qs,
               u"font:Courier:code"_qs, u"underline:the site"_qs, u"charset:0:Hello"_qs};
    // The expected text holds a no-break space (U+00A0) and a non-breaking hyphen (U+2011), so a
    // reader that turned them into a plain space or hyphen would fail the comparison.
    QTest::newRow("Word") << "word.rtf"
                          << QStringLiteral(
                                 u"Γειά σου κόσμε—\u00A0«αναφορά» non\u2011breakinghyphen\r\n"
                                 u"σύνδεσμος διαγραμμένο")
                          << QStringList{u"font:Calibri:Γειά"_qs,
                                         u"size:11:Γειά"_qs,
                                         u"charset:161:Γειά"_qs,
                                         u"!bold:σου"_qs,
                                         u"bold:κόσμε"_qs,
                                         u"underline:σύνδεσμος"_qs,
                                         u"color:ff0000:σύνδεσμος"_qs,
                                         u"strike:διαγραμμένο"_qs,
                                         u"color:0000ff:διαγραμμένο"_qs};
}

void RtfReaderTest::realWorldSamples() {
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QStringList, checks);

    const QByteArray rtf = sample(file);
    // Stops with the file's name when a sample comes back empty, which would otherwise look like a
    // reader failure further down.
    QVERIFY2(!rtf.isEmpty(), qPrintable(file));
    QVERIFY(Rtf::looksLikeRtf(rtf));
    const RichDocument document = Rtf::read(rtf);
    QCOMPARE(document.plainText(), text);
    // QVERIFY2 returns at the first check that fails, so later checks of the same row go
    // unreported.
    for (const QString& check : checks) {
        const QString failure = checkFormat(document, check);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
}

void RtfReaderTest::realWorldSamplesSurviveOurWriter() {
    QFETCH(QString, file);

    const RichDocument document = Rtf::read(sample(file));
    const QString written = Rtf::write(document);
    // The written form is a QString, so this also passes through the reader's text overload, while
    // the sample was read as bytes.
    QCOMPARE(Rtf::read(written), document);
    // Writing must settle after one round: the written form is compared as text, character for
    // character, not only through document equality.
    QCOMPARE(Rtf::write(Rtf::read(written)), written);
}

void RtfReaderTest::malformedInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The end of the input closes whatever groups are still open, and the text read so far is
    // kept.
    QTest::newRow("missing closing braces")
        << QByteArray("{\\rtf1 {\\b bold} text {\\i more") << u"bold text more"_qs;
    // The first brace after "b" closes the bold group and the second closes the document, so the
    // third and " lost}" already lie outside it.
    QTest::newRow("stray closing brace ends the document")
        << QByteArray("{\\rtf1 a{\\b b}}} lost}") << u"ab"_qs;
    QTest::newRow("text after the final brace")
        << QByteArray("{\\rtf1 a}\\par trailing") << u"a"_qs;
    QTest::newRow("truncated hex escape") << QByteArray("{\\rtf1 ab\\'4") << u"ab"_qs;
    QTest::newRow("hex escape without digits") << QByteArray("{\\rtf1 ab\\'") << u"ab"_qs;
    // One digit is taken and dropped with the escape, but the "x" is not a hex digit and stays as
    // text, giving "axb".
    QTest::newRow("hex escape with one digit") << QByteArray("{\\rtf1 a\\'4xb}") << u"axb"_qs;
    QTest::newRow("lone backslash at the end") << QByteArray("{\\rtf1 ab\\") << u"ab"_qs;
    QTest::newRow("truncated unicode escape") << QByteArray("{\\rtf1 a\\u") << u"a"_qs;
    // A minus without digits is no number, so the control word yields nothing and "-b" is ordinary
    // text. No fallback character is skipped either, or the minus would be gone.
    QTest::newRow("unicode escape without number") << QByteArray("{\\rtf1 a\\u-b}") << u"a-b"_qs;
    QTest::newRow("unicode escape at the end") << QByteArray("{\\rtf1 a\\u966") << u"aφ"_qs;
    // A number out of range becomes U+FFFD, and the "?" after it is still skipped as its fallback.
    QTest::newRow("huge unicode number")
        << QByteArray("{\\rtf1 a\\u99999999999999?b}") << u"a\uFFFDb"_qs;
    // The length reaches past the end, so the rest of the input counts as data and "\par xyz" is
    // not read.
    QTest::newRow("binary data longer than the input")
        << QByteArray("{\\rtf1 a\\bin99999999 \\par xyz}") << u"a"_qs;
    // The space ends the control word and is not data. The next three bytes are, so their braces
    // close nothing and "b" still belongs to the document.
    QTest::newRow("binary data holding braces") << QByteArray("{\\rtf1 a\\bin3 }}}b}") << u"ab"_qs;
    // Binary lengths must be honoured even in a skipped group: three braces are data and the
    // fourth closes the group. Counting braces alone would end the document before "b".
    QTest::newRow("binary data inside a skipped group")
        << QByteArray("{\\rtf1 a{\\*\\x\\bin3 }}}}b}") << u"ab"_qs;
    QTest::newRow("negative binary length") << QByteArray("{\\rtf1 a\\bin-5 b}") << u"ab"_qs;
    // The skip count is clamped to 16: after β the letters b to q are dropped as fallback, and the
    // text goes on at "r". The space after 946 only ends the number and is not counted.
    QTest::newRow("huge parameters are clamped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f99999999999999\\fs99999999999\\cf-4 "
                      "\\uc99999999999 a\\u946 bcdefghijklmnopqrstuvwxyz}")
        << u"aβrstuvwxyz"_qs;
    QTest::newRow("over-long control word")
        << QByteArray("{\\rtf1 a\\" + QByteArray(5000, 'x') + " b}") << u"ab"_qs;
    // The length is given because a constructor that looks for the terminating null would stop
    // after "a". The null and the 0x01 byte are dropped, while 0x7f is kept as a character.
    QTest::newRow("nul and control bytes")
        << QByteArray("{\\rtf1 a\0b\x01\x7f}", 13) << u"ab\u007f"_qs;
    QTest::newRow("skipped group never closed") << QByteArray("{\\rtf1 a{\\*\\foo b{c") << u"a"_qs;
    QTest::newRow("font table never closed") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ari") << u""_qs;
    // The three semicolons make entries 0 to 2, so \cf3 points past the table. The stray "x"
    // inside the table must not show as text.
    QTest::newRow("colour table junk")
        << QByteArray("{\\rtf1{\\colortbl;;\\red999x;}\\cf3 a}") << u"a"_qs;
    QTest::newRow("only the header") << QByteArray("{\\rtf") << u""_qs;
}

void RtfReaderTest::malformedInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    const RichDocument document = Rtf::read(rtf);
    QCOMPARE(document.plainText(), text);
    // What is recovered from broken input must be an ordinary document, one that the writer can
    // write and the reader can read back unchanged.
    const QString written = Rtf::write(document);
    QCOMPARE(Rtf::read(written), document);
}

// A reader that called itself for each group would need 100,000 stack frames here, and one that
// stored much per group would need a lot of memory.
void RtfReaderTest::deepNestingKeepsMemoryAndStack() {
    constexpr int depth = 100'000;
    const QByteArray open(depth, '{');
    const QByteArray close(depth, '}');

    QCOMPARE(Rtf::read("{\\rtf1 " + open + "deep" + close + " end}").plainText(), u"deep end"_qs);
    QCOMPARE(Rtf::read("{\\rtf1 " + open + "never closed").plainText(), u"never closed"_qs);

    // Each level sets bold again, so every group has formatting of its own to restore when it
    // closes.
    QByteArray bold;
    for (int i = 0; i < depth; ++i)
        bold += "{\\b ";
    const RichDocument document = Rtf::read("{\\rtf1 " + bold + "x" + close + "y}");
    QCOMPARE(document.plainText(), u"xy"_qs);
    // The comparison above returns on failure, so by now some run holds "x" and the pointer is not
    // null.
    QVERIFY(formatOf(document, u"x"_qs)->bold);

    QByteArray skipped;
    for (int i = 0; i < depth; ++i)
        skipped += "{\\*\\x ";
    // The skipped groups nest too, so their closing braces must be counted to the last one before
    // "b" counts as text again.
    QCOMPARE(Rtf::read("{\\rtf1 a" + skipped + "hidden" + close + "b}").plainText(), u"ab"_qs);
}

void RtfReaderTest::embeddedContentNeverShows_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("hyperlink field shows its result only")
        << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://evil.example/\"}}"
                      "{\\fldrslt{\\ul here}}} now}")
        << u"see here now"_qs;
    // The instruction is dropped because of its own control word, not because of the \* mark in
    // front of it.
    QTest::newRow("field instruction without the ignorable mark")
        << QByteArray("{\\rtf1 {\\field{\\fldinst INCLUDETEXT \"file:///etc/passwd\"}"
                      "{\\fldrslt shown}}}")
        << u"shown"_qs;
    QTest::newRow("field without result") << QByteArray("{\\rtf1 a{\\field{\\*\\fldinst "
                                                        "HYPERLINK \"https://evil.example\"}}b}")
                                          << u"ab"_qs;
    QTest::newRow("picture") << QByteArray("{\\rtf1 a{\\pict\\pngblip\\picw10 89504e47 text}b}")
                             << u"ab"_qs;
    // The four data bytes are "}{{}", the next brace closes the picture, and "b" follows as text.
    QTest::newRow("picture with binary data")
        << QByteArray("{\\rtf1 a{\\pict\\bin4 }{{}}b}") << u"ab"_qs;
    // Only the result group shows. Text directly in the object ("inner") is dropped, and so is a
    // picture nested in the result.
    QTest::newRow("object shows its result")
        << QByteArray("{\\rtf1 a{\\object\\objautlink{\\*\\objclass Word.Document}"
                      "{\\objdata 0105 http://evil.example/}{\\*\\objlink \\\\\\\\server\\\\x}"
                      "inner{\\result {\\pict 0100}result}}b}")
        << u"aresultb"_qs;
    QTest::newRow("header, footer, info and style sheet")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}"
                      "{\\header H}{\\footer F}body}")
        << u"body"_qs;
    // Hiding ends in two ways: with the group that set it, and with \v0 in the running text.
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v secret}\\v more\\v0 b}") << u"ab"_qs;
}

void RtfReaderTest::embeddedContentNeverShows() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    const QString read = Rtf::read(rtf).plainText();
    QCOMPARE(read, text);
    // Looks at the text apart from the expected column, so a row that wrongly expected the hidden
    // target would still fail.
    QVERIFY(!read.contains(u"evil"_qs));
}

// Each input marks the text to look at with an "x", which fontTable passes to formatOf.
void RtfReaderTest::fontTable_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("charset");

    QTest::newRow("one group per font")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fnil A;}{\\f1\\fswiss\\fcharset161 Tahoma;}}\\f1 x}")
        << u"Tahoma"_qs << 161;
    // Without a group per font, the semicolon is what ends one entry before the next \f begins.
    QTest::newRow("flat table")
        << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times New Roman;}\\f1 x}")
        << u"Times New Roman"_qs << 0;
    QTest::newRow("entry without semicolon")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial}{\\f1 Verdana}}\\f1 x}") << u"Verdana"_qs << 0;
    // The nested groups are skipped without ending the entry: the name starts after one of them,
    // and the semicolon comes after the other.
    QTest::newRow("alternative name and panose skipped")
        << QByteArray("{\\rtf1{\\fonttbl{\\f3\\froman\\fcharset0{\\*\\panose 0202}Liberation "
                      "Serif{\\*\\falt Times};}}\\f3 x}")
        << u"Liberation Serif"_qs << 0;
    // The name's bytes are read with the character set of the font being defined, though the
    // document itself is Western.
    QTest::newRow("name in its own code page")
        << QByteArray(
               "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset161 \\'c1\\'f1\\'e9\\'e1\\'eb;}}\\f0 x}")
        << u"Αριαλ"_qs << 161;
    QTest::newRow("escaped semicolon and unicode in the name")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 A\\'3bB\\u946?;}}\\f0 x}") << u"A;Bβ"_qs << 0;
    // \deff1 comes before the table that defines font 1, so the number has to be kept until the
    // table has been read.
    QTest::newRow("default font") << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}} x}")
                                  << u"B"_qs << 0;
    QTest::newRow("plain returns to the default font")
        << QByteArray("{\\rtf1\\deff1{\\fonttbl{\\f0 A;}{\\f1 B;}}\\f0 y\\plain x}") << u"B"_qs
        << 0;
    // A number missing from the table gives an empty name and character set 0, not the first font.
    QTest::newRow("unknown font") << QByteArray("{\\rtf1{\\fonttbl{\\f0 A;}}\\f7 x}") << QString()
                                  << 0;
}

void RtfReaderTest::fontTable() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, font);
    QFETCH(int, charset);

    const RichDocument document = Rtf::read(rtf);
    const CharFormat* format = formatOf(document, u"x"_qs);
    QVERIFY(format);
    QCOMPARE(format->fontName, font);
    QCOMPARE(format->charset, charset);
}

void RtfReaderTest::codePages_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("document code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}") << u"αβ"_qs;
    QTest::newRow("Western by default") << QByteArray("{\\rtf1\\ansi \\'e1\\'e2}") << u"áâ"_qs;
    // The same byte, e1, is read four times and gives α, б, á and á, so the code page must follow
    // each font switch within one paragraph.
    QTest::newRow("font character set wins over the document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset161 A;}"
                      "{\\f1\\fcharset204 B;}{\\f2\\fcharset238 C;}{\\f3\\fcharset0 D;}}"
                      "\\f0\\'e1\\f1\\'e1\\f2\\'e1\\f3\\'e1}")
        << u"αбáá"_qs;
    QTest::newRow("font without character set uses the document's")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 A;}}\\f0\\'e1}") << u"б"_qs;
    QTest::newRow("symbol font reads as Western")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1253{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0\\'b7}")
        << u"·"_qs;
    QTest::newRow("font code page")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\cpg1253 A;}}\\f0\\'e1}") << u"α"_qs;
    QTest::newRow("raw high bytes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \xe1\xe2}") << u"αβ"_qs;
    // A code page the reader does not support is no error: bytes keep their Western reading.
    QTest::newRow("unknown code page keeps Western")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'e1}") << u"á"_qs;
    // Code page 1253 assigns nothing to aa, so the byte's own value becomes the character and no
    // text is lost.
    QTest::newRow("undefined byte reads as Latin-1")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \\'aa}") << u"\u00AA"_qs;
}

void RtfReaderTest::codePages() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QCOMPARE(Rtf::read(rtf).plainText(), text);
}

void RtfReaderTest::unicodeEscapes_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("one fallback character") << QByteArray("{\\rtf1 \\u964?x}") << u"τx"_qs;
    QTest::newRow("fallback as hex escape") << QByteArray("{\\rtf1 \\u964\\'f4x}") << u"τx"_qs;
    // With no fallback to skip, the space still goes, because it ends the number and is not text.
    QTest::newRow("no fallback") << QByteArray("{\\rtf1\\uc0 \\u964 x}") << u"τx"_qs;
    QTest::newRow("two fallback characters")
        << QByteArray("{\\rtf1\\uc2 \\u964\\'f4\\'f4x}") << u"τx"_qs;
    // Numbers are signed 16-bit: -10179 + 65536 is D83D and -8704 + 65536 is DE00, together
    // U+1F600. The "?" after the first half must be skipped, or it would split the pair.
    QTest::newRow("negative, surrogate pair")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << u"😀"_qs;
    // Inside the group two characters are skipped ("ab"). After the brace the count is back to
    // one, so only "c" goes and "d" stays.
    QTest::newRow("skip count is per group")
        << QByteArray("{\\rtf1 {\\uc2 \\u964 ab}\\u964 cd}") << u"ττd"_qs;
    // Three characters are due to be skipped, but the brace cancels the rest, so "x" survives.
    QTest::newRow("brace ends the skip") << QByteArray("{\\rtf1\\uc3 \\u964 {x}}") << u"τx"_qs;
    // The whole of \tab is the one fallback unit, so no tab appears in the text.
    QTest::newRow("control word counts as one") << QByteArray("{\\rtf1 \\u964\\tab x}") << u"τx"_qs;
}

void RtfReaderTest::unicodeEscapes() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);

    QCOMPARE(Rtf::read(rtf).plainText(), text);
}

void RtfReaderTest::paragraphEnds_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");

    // \par ends a paragraph and does not separate two, so a final one adds no empty paragraph.
    QTest::newRow("final par ends the last paragraph")
        << QByteArray("{\\rtf1 a\\par}") << QStringList{u"a"_qs};
    QTest::newRow("text after the last par")
        << QByteArray("{\\rtf1 a\\par b}") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("empty paragraph before the end")
        << QByteArray("{\\rtf1 a\\par\\par}") << QStringList{u"a"_qs, QString()};
    // Formatting alone starts no paragraph; only text or another end does.
    QTest::newRow("only formatting after the last par")
        << QByteArray("{\\rtf1 a\\par\\b\\i\\fs40 }") << QStringList{u"a"_qs};
    QTest::newRow("line break") << QByteArray("{\\rtf1 a\\line b}")
                                << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("backslash before a line end")
        << QByteArray("{\\rtf1 a\\\nb}") << QStringList{u"a"_qs, u"b"_qs};
    QTest::newRow("raw line ends are no text")
        << QByteArray("{\\rtf1 a\r\nb\n}") << QStringList{u"ab"_qs};
    QTest::newRow("nothing") << QByteArray("{\\rtf1}") << QStringList{};
    // Each \cell becomes a tab, including the last in the row, and \row ends the paragraph.
    QTest::newRow("table cells and rows") << QByteArray("{\\rtf1\\intbl a\\cell b\\cell\\row c}")
                                          << QStringList{u"a\tb\t"_qs, u"c"_qs};
}

void RtfReaderTest::paragraphEnds() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);

    QStringList read;
    for (const RichParagraph& paragraph : Rtf::read(rtf).paragraphs)
        read.append(paragraph.text());
    QCOMPARE(read, paragraphs);
}

void RtfReaderTest::plainTextInput_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("paragraphs");

    QTest::newRow("lines") << QByteArray("one\r\ntwo\nthree\rfour")
                           << QStringList{u"one"_qs, u"two"_qs, u"three"_qs, u"four"_qs};
    QTest::newRow("final line break") << QByteArray("one\r\n") << QStringList{u"one"_qs};
    QTest::newRow("empty lines") << QByteArray("a\n\nb")
                                 << QStringList{u"a"_qs, QString(), u"b"_qs};
    QTest::newRow("UTF-8") << QByteArray("καλημέρα") << QStringList{u"καλημέρα"_qs};
    // These bytes are not valid UTF-8, since ea would need continuation bytes after it, so they
    // are read as Greek.
    QTest::newRow("Greek bytes") << QByteArray("\xea\xe1\xeb\xe7") << QStringList{u"καλη"_qs};
    QTest::newRow("braces are text")
        << QByteArray("{\\b not rtf}") << QStringList{u"{\\b not rtf}"_qs};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
}

void RtfReaderTest::plainTextInput() {
    QFETCH(QByteArray, input);
    QFETCH(QStringList, paragraphs);

    // Makes sure that each row really takes the plain text path, which read() chooses by itself.
    QVERIFY(!Rtf::looksLikeRtf(input));
    QStringList read;
    for (const RichParagraph& paragraph : Rtf::read(input).paragraphs)
        read.append(paragraph.text());
    QCOMPARE(read, paragraphs);
}

// There is no column for the expected text: the full read of the same input supplies it.
void RtfReaderTest::textAloneAsRead_data() {
    QTest::addColumn<QByteArray>("rtf");

    for (const char* file : {"richedit_greek.rtf", "wordpad.rtf", "libreoffice.rtf", "word.rtf"})
        QTest::newRow(file) << sample(QString::fromLatin1(file));
    QTest::newRow("text after the last par") << QByteArray("{\\rtf1 a\\par b}");
    QTest::newRow("empty paragraphs") << QByteArray("{\\rtf1 \\par a\\par\\par}");
    QTest::newRow("only formatting after the last par")
        << QByteArray("{\\rtf1 a\\par\\b\\i\\fs40 }");
    QTest::newRow("nothing") << QByteArray("{\\rtf1}");
    QTest::newRow("escapes and fallbacks")
        << QByteArray("{\\rtf1 \\{\\u964?\\u964\\'f4\\uc2 \\u964 ab\\}\\tab\\'e1}");
    QTest::newRow("plain text") << QByteArray("one\r\n\ntwo\rthree");
    // Each repeat gives 8 characters ("αβ word "), so both paragraphs hold 160,000 characters in
    // one format. However the text is cut up for delivery, the collector must join it without
    // loss.
    const QByteArray greek = QByteArray("\\'e1\\'e2 word ").repeated(20'000);
    QTest::newRow("one run longer than any stretch of text")
        << "{\\rtf1\\ansi\\ansicpg1253 " + greek + "\\par " + greek + "}";
}

// A caller that needs only the text gets the paragraphs read() finds, whatever their length.
void RtfReaderTest::textAloneAsRead() {
    QFETCH(QByteArray, rtf);

    QStringList expected;
    for (const RichParagraph& paragraph : Rtf::read(QByteArrayView(rtf)).paragraphs)
        expected.append(paragraph.text());
    ParagraphCollector collector;
    Rtf::readText(rtf, collector);
    QCOMPARE(collector.paragraphs, expected);
    // The last paragraph must be closed by an end as well, even when no \par follows its text.
    QCOMPARE(collector.unended(), QString());
}

void RtfReaderTest::textFormReadsAsBytes() {
    // Two documents in a row: both forms must stop at the end of the first.
    const QByteArray rtf = sample(u"word.rtf"_qs) + sample(u"wordpad.rtf"_qs);
    // Latin-1 maps each byte to the character of the same value, so the text form carries the same
    // codes one for one.
    const QString text = QString::fromLatin1(rtf);
    QVERIFY(Rtf::looksLikeRtf(text));
    QCOMPARE(Rtf::read(QStringView(text)), Rtf::read(QByteArrayView(rtf)));
    QVERIFY(!Rtf::looksLikeRtf(u" {\\rtf1}"_qs));
}

void RtfReaderTest::documentText() {
    RichDocument document;
    QVERIFY(document.isEmpty());
    QCOMPARE(document.plainText(), QString());

    // A single paragraph without runs still counts as an empty document; a second one does not,
    // because the break between them is text.
    document.paragraphs.append(RichParagraph{{}, CharFormat{}});
    QVERIFY(document.isEmpty());

    document.paragraphs.append(RichParagraph{});
    QVERIFY(!document.isEmpty());
    QCOMPARE(document.plainText(), u"\r\n"_qs);

    // Runs join with nothing between them, and a break stands only between paragraphs.
    document.paragraphs[0].runs = {TextRun{u"a"_qs, {}}, TextRun{u"b"_qs, {}}};
    document.paragraphs[1].runs = {TextRun{u"c"_qs, {}}};
    QCOMPARE(document.plainText(), u"ab\r\nc"_qs);
    QCOMPARE(document.paragraphs[0].text(), u"ab"_qs);
}

// The runs of a read document share storage: changing one, or keeping one after the document is
// gone, must not touch the others, and every text ends in a null as any QString's does.
void RtfReaderTest::runTextsStayApart() {
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 one\\b two\\b0 three\\par "
                           "\\i four\\i0 five\\par}";
    RichDocument document = Rtf::read(QByteArrayView(rtf));
    QCOMPARE(document.paragraphs.size(), 2);
    QCOMPARE(document.paragraphs[0].runs.size(), 3);
    for (const RichParagraph& paragraph : std::as_const(document.paragraphs)) {
        // Reads one place past the text, where the terminating null must stand and not the first
        // character of the next run.
        for (const TextRun& run : paragraph.runs)
            QCOMPARE(run.text.utf16()[run.text.size()], u'\0');
    }

    QString& first = document.paragraphs[0].runs[0].text;
    // The append must move the text or grow it elsewhere: written in place, it would run over
    // "two" and the runs after it.
    first += u"-more"_qs;
    document.paragraphs[0].runs[1].text[0] = u'T';
    QCOMPARE(document.paragraphs[0].text(), u"one-moreTwothree"_qs);
    QCOMPARE(document.paragraphs[1].text(), u"fourfive"_qs);

    // The document is a temporary that is gone at the end of this statement, so the copied text
    // alone must keep its storage alive.
    QString kept = Rtf::read(QByteArrayView(rtf)).paragraphs[1].runs[0].text;
    kept += u" and more, written where the runs after it were"_qs;
    QCOMPARE(kept, u"four and more, written where the runs after it were"_qs);
    QCOMPARE(kept.utf16()[kept.size()], u'\0');
    // A fresh read must come out whole after the kept text has grown.
    const RichDocument again = Rtf::read(QByteArrayView(rtf));
    QCOMPARE(again.paragraphs[1].text(), u"fourfive"_qs);
}

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(RtfReaderTest)
#include "rtf_reader_test.moc"
