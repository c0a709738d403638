// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/rich_text_box.h"

#include "file_content.h"
#include "platform/failure.h"
#include "platform/rtf_reader.h"
#include "platform/rtf_writer.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <functional>

namespace {

// The low byte holds red and the third byte blue, so this value is pure blue; backColorPlainColour
// relies on the same order when it expects 0x00C0FFFF to show as QColor(0xFF, 0xFF, 0xC0).
constexpr OleColor Blue = 0xFF0000;

// Sets the name and the size and leaves the other members at their defaults. The colour therefore
// stays unset, which the box treats as automatic rather than as black, and comparisons of whole
// formats depend on that difference.
CharFormat arial(double size) {
    CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.size = size;
    return format;
}

// Works on its own copy, taken by value, so a format passed in is not altered and one base can
// serve several variants. Passing {} as the base, as appendedRunTakesWhatItLeavesOpenFromTheEnd
// does, gives a format in which just the changed members are set.
CharFormat with(CharFormat format, const std::function<void(CharFormat&)>& change) {
    change(format);
    return format;
}

// The mark is the format of the paragraph itself, apart from its runs. It is the sole carrier of a
// format when the paragraph has no text, and it defaults to an empty format when a test does not
// care.
RichParagraph paragraph(QList<TextRun> runs, CharFormat mark = {}) {
    return RichParagraph{std::move(runs), std::move(mark)};
}

RichDocument document(QList<RichParagraph> paragraphs) {
    return RichDocument{std::move(paragraphs)};
}

// Puts the text into a single run of a single paragraph. Line breaks in it are not turned into
// paragraphs, so documents with several are built with document() and paragraph().
RichDocument oneRun(const QString& text, const CharFormat& format = {}) {
    return document({paragraph({TextRun{text, format}})});
}

// Alpha (Arial 10, bold, red) Beta (Arial 12, italic, red) | Gamma (Times 12, underlined,
// struck, blue) Delta (default format)
RichDocument mixedSample() {
    // The four formats are chosen so that neighbours share some members and differ in others:
    // Alpha and Beta share name and colour but not size, Beta and Gamma share size but not name.
    // The rows of selectionFormat_data depend on these overlaps and on the lengths of the words.
    const CharFormat alpha = with(arial(10), [](CharFormat& f) {
        f.bold = true;
        f.color = OleColors::Red;
    });
    const CharFormat beta = with(arial(12), [](CharFormat& f) {
        f.italic = true;
        f.color = OleColors::Red;
    });
    const CharFormat gamma = with(arial(12), [](CharFormat& f) {
        f.fontName = QStringLiteral("Times New Roman");
        f.underline = true;
        f.strikethrough = true;
        f.color = Blue;
    });
    // Delta's empty format leaves font, size and colour open, so what the box reports there comes
    // from its own font and palette. defaultTextReadsBoxFontAndPaletteColour uses it for that.
    return document({paragraph({{QStringLiteral("Alpha"), alpha}, {QStringLiteral("Beta"), beta}}),
                     paragraph({{QStringLiteral("Gamma"), gamma}, {QStringLiteral("Delta"), {}}})});
}

// An empty optional becomes an invalid QVariant. That keeps "mixed" apart from a real value such
// as false or an empty name, and it equals the plain QVariant() that the data rows use for a mixed
// selection.
QVariant variantOf(const std::optional<QString>& value) {
    return value ? QVariant(*value) : QVariant();
}
QVariant variantOf(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant();
}
// The cast fixes the stored type as quint32, the same type the colour row in selectionFormat_data
// wraps its expected value in.
QVariant variantOf(const std::optional<OleColor>& value) {
    return value ? QVariant(quint32(*value)) : QVariant();
}
QVariant variantOf(const std::optional<bool>& value) {
    return value ? QVariant(*value) : QVariant();
}

// Maps a property name from a data row to the getter, so that one test body can check properties
// of four different value types. A name that is not listed ends the whole run through qFatal,
// which does not return; a new property needs a branch here before a row can name it.
QVariant selectionMember(const RichTextBox& box, const QString& member) {
    if (member == u"SelFontName")
        return variantOf(box.SelFontName());
    if (member == u"SelFontSize")
        return variantOf(box.SelFontSize());
    if (member == u"SelColor")
        return variantOf(box.SelColor());
    if (member == u"SelBold")
        return variantOf(box.SelBold());
    if (member == u"SelItalic")
        return variantOf(box.SelItalic());
    if (member == u"SelUnderline")
        return variantOf(box.SelUnderline());
    if (member == u"SelStrikeThru")
        return variantOf(box.SelStrikeThru());
    qFatal("unknown member");
}

// The start has to be set first: setSelStart collapses the selection, so a length set before it
// would be lost. Both arguments count document positions, in which a paragraph break takes one
// place although Text() gives it two characters.
void select(RichTextBox& box, int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
}

// Runs the operation and returns the number of the Failure it throws, or 0.
int failureNumberOf(const std::function<void()>& operation, QString* description = nullptr) {
    // Exceptions of other types pass through and fail the test as unexpected. The description is
    // written just when a Failure arrives, so after a result of 0 the caller's string still holds
    // what it held before.
    try {
        operation();
    } catch (const Failure& failure) {
        if (description)
            *description = failure.description();
        return failure.number();
    }
    return 0;
}

// Qt Test presses Shift, Ctrl and Alt before a key that carries them, as a keyboard does.
bool isModifierKey(int key) {
    // Handlers that record key codes filter with this; otherwise sending Shift+A would record two
    // key downs, one for Shift and one for A, and the expected lists would not match.
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta;
}

// The window must be active before focus is asked for, because a widget in an inactive window does
// not become the application's focus widget. Both steps depend on events from the platform, so the
// helper waits for them instead of checking at once. The window and the focus widget may be the
// same object.
void showAndFocus(QWidget& window, QWidget& focus) {
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focus.setFocus();
    QTRY_VERIFY(focus.hasFocus());
}

} // namespace

// Lets a RichDocument travel in a QVariant, which addColumn and QFETCH need. It stands outside the
// unnamed namespace because the macro specialises a Qt template and has to be at global scope.
Q_DECLARE_METATYPE(RichDocument)

class RichTextBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds a table by the name of the test with _data added, calls it first and then runs
    // the test once per row. A renamed test must therefore have its table renamed with it, or its
    // QFETCH calls find no data.
    void documentRoundTrip_data();
    void documentRoundTrip();
    // Forwards to the other table so that the direct document path and the path through RTF are
    // held to the same rows; a row added to documentRoundTrip_data is checked on both.
    void textRtfRoundTrip_data() { documentRoundTrip_data(); }
    void textRtfRoundTrip();
    void textRtfWritesGreekAsCodePageEscapes_data();
    void textRtfWritesGreekAsCodePageEscapes();
    void formattingOnlyReadsEmpty();
    void textJoinsParagraphsWithCrLf();
    void setTextKeepsInsertionFormat();
    void selStartBeyondEndMeansEnd();
    void selLengthSelectsForwardToTheEnd();
    void negativePositionIsRefused();
    void selTextReadsSelectionWithCrLf();
    void selTextBreaksParagraphs_data();
    void selTextBreaksParagraphs();
    void selTextReplacesSelection_data();
    void selTextReplacesSelection();
    void selectionFormat_data();
    void selectionFormat();
    void defaultTextReadsBoxFontAndPaletteColour();
    void settingFormatsASelection();
    void insertionFormatReachesNextText_data();
    void insertionFormatReachesNextText();
    void insertionFormatSurvivesCaretPlacedInEmptyBox();
    void deletingEverythingKeepsInsertionFormat_data();
    void deletingEverythingKeepsInsertionFormat();
    void fontNameIsKeptWhenNotInstalled();
    void selRtfOfOneParagraphAddsNoBreak();
    void selRtfOfTwoParagraphsAddsOneBreak();
    void selRtfTakesUnsetFormatFromCaret();
    void selRtfTakesTheCaretsEffects_data();
    void selRtfTakesTheCaretsEffects();
    void appendDocumentAddsAtTheEnd();
    void aLongParagraphIsAppendedAsSeveral_data();
    void aLongParagraphIsAppendedAsSeveral();
    void aLongLineIsLoadedAsSeveral_data();
    void aLongLineIsLoadedAsSeveral();
    void appendedRunTakesWhatItLeavesOpenFromTheEnd();
    void caretAtTheEndShowsTheNewestLine();
    void linesBreakBetweenWordsOnly_data();
    void linesBreakBetweenWordsOnly();
    void rightToLeftTextStartsAtTheLeft();
    void keyPressCodes_data();
    void keyPressCodes();
    void keyPressZeroDiscards_data();
    void keyPressZeroDiscards();
    void keyDownZeroDiscards();
    void keyDownComesBeforeKeyPress();
    void tabReachesHandlersAndKeepsFocus_data();
    void tabReachesHandlersAndKeepsFocus();
    void controlLettersTriggerNoBuiltInAction_data();
    void controlLettersTriggerNoBuiltInAction();
    void altKeysTypeNothing_data();
    void altKeysTypeNothing();
    void enterStartsParagraph_data();
    void enterStartsParagraph();
    void selChangeOncePerMove();
    void replacingContentReportsWhereTheCaretEnds();
    void gotFocusAndMouseRelease();
    void backColorSystemColours_data();
    void backColorSystemColours();
    void backColorPlainColour();
    void pasteTakesPlainTextNotHtml();
    void pasteTakesRtfFormats();
    void pasteRefusesImages();
    void richFileRoundTrip();
    void plainFileReadsUtf8();
    void plainFileFallsBackToGreekCodePage();
    void plainFileRoundTrip_data();
    void plainFileRoundTrip();
    void plainFileWrittenElsewhereReads_data();
    void plainFileWrittenElsewhereReads();
    void savePlainWritesUtf8WithCrLf();
    void saveReplacesWholeFile();
    void loadFailures_data();
    void loadFailures();
    void loadRefusesHugeFile_data();
    void loadRefusesHugeFile();
    void failedSaveKeepsTarget();
};

// Each row pairs a document with the text it should read as. The text is given separately because
// equal documents would not show how paragraphs are joined in Text().
void RichTextBoxTest::documentRoundTrip_data() {
    QTest::addColumn<RichDocument>("input");
    QTest::addColumn<QString>("text");

    // Charset 161 is the Greek one in RTF font tables. It is set here so that the round trip also
    // proves that the charset of a run is kept, not just its letters.
    const CharFormat greek = with(arial(10), [](CharFormat& f) { f.charset = 161; });
    QTest::newRow("greek") << oneRun(QStringLiteral("Καλημέρα, τι κάνεις;"), greek)
                           << QStringLiteral("Καλημέρα, τι κάνεις;");
    QTest::newRow("mixed formats and colours")
        << mixedSample() << QStringLiteral("AlphaBeta\r\nGammaDelta");
    // Three different bytes make a swap of the colour channels visible; pure red or a grey could
    // hide one.
    const CharFormat small = with(arial(8), [](CharFormat& f) { f.color = 0x123456; });
    // RTF stores font sizes in half points, so 10.5 becomes 21 and comes back exactly. A size
    // rounded to whole points on the way would fail this row.
    const CharFormat half = with(arial(10.5), [](CharFormat& f) { f.color = OleColors::Green; });
    QTest::newRow("sizes") << document({paragraph({{QStringLiteral("eight"), small},
                                                   {QStringLiteral("ten and a half"), half},
                                                   {QStringLiteral("none"), {}}})})
                           << QStringLiteral("eightten and a halfnone");
    // The characters come from several scripts, and the last one lies outside the basic plane, so
    // it takes two UTF-16 units that must stay together on the way through RTF.
    QTest::newRow("outside the greek code page")
        << oneRun(QStringLiteral("漢字 € ñ 😀"), arial(9)) << QStringLiteral("漢字 € ñ 😀");
    // The middle paragraph of the next row has no run, so size 14 and bold can survive in its mark
    // alone.
    const CharFormat bigMark = with(arial(14), [](CharFormat& f) { f.bold = true; });
    QTest::newRow("empty paragraphs keep their mark")
        << document({paragraph({{QStringLiteral("a"), arial(9)}}), paragraph({}, bigMark),
                     paragraph({{QStringLiteral("b"), arial(9)}}, arial(9))})
        << QStringLiteral("a\r\n\r\nb");
    // The smallest document has one paragraph without runs, not zero paragraphs: a text document
    // in Qt keeps at least one block, and that is what an empty box reads back as.
    QTest::newRow("empty") << document({paragraph({})}) << QString();
}

void RichTextBoxTest::documentRoundTrip() {
    QFETCH(RichDocument, input);
    QFETCH(QString, text);
    RichTextBox box;
    // Comparing the whole document covers runs, formats and marks in one step, so the box may
    // neither merge differing runs, nor split equal ones, nor fill in members that were left open.
    box.setRichDocument(input);
    QCOMPARE(box.richDocument(), input);
    QCOMPARE(box.Text(), text);
}

void RichTextBoxTest::textRtfRoundTrip() {
    QFETCH(RichDocument, input);
    QFETCH(QString, text);
    // The first RTF comes straight from the writer, without a box. A fault in how the box writes
    // can then not cancel out one in how it reads.
    const QString rtf = Rtf::write(input);
    RichTextBox box;
    box.setTextRTF(rtf);
    QCOMPARE(box.Text(), text);
    QCOMPARE(box.richDocument(), input);

    // A recalled history entry or a loaded macro must send exactly what was stored.
    const QString stored = box.TextRTF();
    // A second box has to produce the same string, character for character. The check is stricter
    // than equal text: it shows that writing has settled after one pass and that storing and
    // recalling repeatedly does not let the content drift.
    RichTextBox other;
    other.setTextRTF(stored);
    QCOMPARE(other.TextRTF(), stored);
    QCOMPARE(other.Text(), text);
}

// The rows differ in the charset of the font that the caret continues. An escape such as \'cf
// stands for one byte whose letter depends on that charset, so Greek written under a Cyrillic or
// Central European font would read back as other letters.
void RichTextBoxTest::textRtfWritesGreekAsCodePageEscapes_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("after nothing") << QString();
    QTest::newRow("after text in a Greek font")
        << QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial;}}\\f0 \\'e1}");
    QTest::newRow("after text in a Cyrillic font")
        << QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'cf}");
    QTest::newRow("after text in a Central European font")
        << QStringLiteral("{\\rtf1{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0 \\'e8}");
}

// Greek typed on goes out as Windows-1253 escapes, whatever font it continues.
void RichTextBoxTest::textRtfWritesGreekAsCodePageEscapes() {
    QFETCH(QString, before);
    RichTextBox box;
    showAndFocus(box, box);
    // The charset of the box is set before the content is loaded, and the loaded text brings a
    // font with its own charset. The typed Greek has to follow the box's 161 and not the font it
    // is appended to.
    box.setFontCharset(161);
    box.setTextRTF(before);
    box.setSelStart(box.endPosition());
    // The letters are sent as key events with a text and no known key code, which takes the typing
    // path of the box instead of setSelText.
    for (const QChar c : QStringLiteral(" Τετ $τ"))
        QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    const QString rtf = box.TextRTF();
    // The three letters of the word become the bytes d4, e5 and f4, and the last letter is f4
    // again. The spaces and the dollar sign are plain ASCII and must stay unescaped, also in the
    // middle of the Greek.
    QVERIFY2(rtf.contains(QStringLiteral(" \\'d4\\'e5\\'f4 $\\'f4")), qPrintable(rtf));
    // RTF that stays in ASCII can be written to a file with toLatin1 without loss, which
    // richFileRoundTrip expects of SaveFile.
    for (const QChar c : rtf)
        QVERIFY(c.unicode() < 0x80);
    RichTextBox other;
    other.setTextRTF(rtf);
    QCOMPARE(other.Text(), box.Text());
}

// A run may carry a format and no characters. Such a run must not count as content, neither when a
// document is set nor when the formats are changed afterwards at an empty caret.
void RichTextBoxTest::formattingOnlyReadsEmpty() {
    RichTextBox box;
    const CharFormat bold = with(arial(12), [](CharFormat& f) { f.bold = true; });
    box.setRichDocument(document({paragraph({{QString(), bold}}, bold)}));
    QCOMPARE(box.Text(), QString());
    QCOMPARE(box.endPosition(), 0);
    box.setSelBold(true);
    box.setSelColor(OleColors::Red);
    QCOMPARE(box.Text(), QString());
    QCOMPARE(box.SelText(), QString());
}

void RichTextBoxTest::textJoinsParagraphsWithCrLf() {
    RichTextBox box;
    // The input mixes both kinds of break. Three blocks show that CR LF counted once; taken as two
    // breaks it would give four. Text() then joins with CR LF, whatever the input used.
    box.setText(QStringLiteral("one\r\ntwo\nthree"));
    QCOMPARE(box.document()->blockCount(), 3);
    QCOMPARE(box.Text(), QStringLiteral("one\r\ntwo\r\nthree"));
}

// The format is first set in an empty box, where no character can hold it. It has to outlast
// setText with an empty string, which replaces the content, and then apply to the text that the
// next setText brings in.
void RichTextBoxTest::setTextKeepsInsertionFormat() {
    RichTextBox box;
    box.setSelBold(true);
    box.setSelFontSize(14);
    box.setText(QString());
    QCOMPARE(box.SelBold(), std::optional(true));
    QCOMPARE(box.SelFontSize(), std::optional(14.0));
    box.setText(QStringLiteral("bold"));
    box.setSelStart(0);
    box.setSelLength(4);
    QCOMPARE(box.SelBold(), std::optional(true));
}

void RichTextBoxTest::selStartBeyondEndMeansEnd() {
    RichTextBox box;
    box.setText(QStringLiteral("first\r\nsecond\r\nthird"));
    // A selection is made first so that the later SelLength of 0 proves that moving the start
    // collapses it.
    box.setSelStart(3);
    box.setSelLength(4);
    // Text() has 20 characters here, 5 + 2 + 6 + 2 + 5, but the last position is 18, because each
    // of the two breaks takes one position. Code that uses the length of the text to go to the end
    // thus passes a number that is too large, and it must be cut down to the end.
    box.setSelStart(box.Text().size());
    QCOMPARE(box.SelStart(), box.endPosition());
    QCOMPARE(box.SelLength(), 0);
    QVERIFY(box.textCursor().atEnd());
    box.setSelStart(1'000'000);
    QVERIFY(box.textCursor().atEnd());
}

// The length counts from the start of the selection, not from its current end: with start 2,
// setting 3 and then 100 gives "cde" and then "cdef". 2 + 100 lies past the end at 6, so the
// selection stops there and no error is raised.
void RichTextBoxTest::selLengthSelectsForwardToTheEnd() {
    RichTextBox box;
    box.setText(QStringLiteral("abcdef"));
    box.setSelStart(2);
    box.setSelLength(3);
    QCOMPARE(box.SelStart(), 2);
    QCOMPARE(box.SelLength(), 3);
    QCOMPARE(box.SelText(), QStringLiteral("cde"));
    box.setSelLength(100);
    QCOMPARE(box.SelStart(), 2);
    QCOMPARE(box.SelText(), QStringLiteral("cdef"));
}

// Positions that are too large are cut down to the end, but negative ones raise a Failure. The two
// cases are not symmetric, and callers may rely on both.
void RichTextBoxTest::negativePositionIsRefused() {
    RichTextBox box;
    box.setText(QStringLiteral("abc"));
    QCOMPARE(failureNumberOf([&] { box.setSelStart(-1); }), ErrorNumber::InvalidPropertyValue);
    QCOMPARE(failureNumberOf([&] { box.setSelLength(-1); }), ErrorNumber::InvalidPropertyValue);
}

void RichTextBoxTest::selTextReadsSelectionWithCrLf() {
    RichTextBox box;
    box.setText(QStringLiteral("ab\r\ncd"));
    // Positions 1 to 4 cover b, the break and c. Three positions therefore read as four
    // characters, since the break is spelled out as CR LF.
    select(box, 1, 3);
    QCOMPARE(box.SelText(), QStringLiteral("b\r\nc"));
}

// CR LF and a lone LF each make one paragraph break. The third row starts with the break, so the
// text before the caret must end its paragraph there and get no extra empty one.
void RichTextBoxTest::selTextBreaksParagraphs_data() {
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << QStringLiteral("1\r\n2") << QStringLiteral("ab1\r\n2");
    QTest::newRow("LF") << QStringLiteral("1\n2") << QStringLiteral("ab1\r\n2");
    QTest::newRow("leading CR LF") << QStringLiteral("\r\nx") << QStringLiteral("ab\r\nx");
}

void RichTextBoxTest::selTextBreaksParagraphs() {
    QFETCH(QString, inserted);
    QFETCH(QString, text);
    RichTextBox box;
    box.setText(QStringLiteral("ab"));
    // setText leaves the caret at the start, so it is moved to the end; without this the insertion
    // would come before "ab".
    box.setSelStart(box.endPosition());
    box.setSelText(inserted);
    QCOMPARE(box.Text(), text);
    // The count is checked besides the text because a line separator inside one block could read
    // as the same text while being a different structure.
    QCOMPARE(box.document()->blockCount(), 2);
    QVERIFY(box.textCursor().atEnd());
}

// The second row inserts nothing, which makes setSelText a deletion of the selection.
void RichTextBoxTest::selTextReplacesSelection_data() {
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("text");
    QTest::newRow("by characters") << QStringLiteral("XY") << QStringLiteral("aXY\r\nd");
    QTest::newRow("by nothing") << QString() << QStringLiteral("a\r\nd");
}

void RichTextBoxTest::selTextReplacesSelection() {
    QFETCH(QString, inserted);
    QFETCH(QString, text);
    RichTextBox box;
    box.setText(QStringLiteral("abc\r\nd"));
    // Selects "bc" and leaves the paragraph break out, so the two paragraphs must not be joined by
    // the replacement.
    select(box, 1, 2);
    box.setSelText(inserted);
    QCOMPARE(box.Text(), text);
    // The caret ends behind the inserted text. Adding the string's size is exact because the rows
    // hold no line break; a CR LF would add two characters but one position.
    QCOMPARE(box.SelStart(), 1 + inserted.size());
    QCOMPARE(box.SelLength(), 0);
}

// An invalid QVariant as the expected value means that the selection is mixed. The start and
// length columns count document positions.
void RichTextBoxTest::selectionFormat_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariant>("expected");

    // Alpha 0-5, Beta 5-9, break 9, Gamma 10-15, Delta 15-20.
    QTest::newRow("bold within one run") << 0 << 5 << "SelBold" << QVariant(true);
    QTest::newRow("bold across runs is mixed") << 0 << 9 << "SelBold" << QVariant();
    // Positions 6 to 14 hold "eta", the break and "Gamm", none of it bold. The answer is a
    // definite false, which is not the same as mixed.
    QTest::newRow("bold off across runs") << 6 << 8 << "SelBold" << QVariant(false);
    QTest::newRow("italic at the caret in Beta") << 7 << 0 << "SelItalic" << QVariant(true);
    QTest::newRow("italic mixed over two chars") << 4 << 2 << "SelItalic" << QVariant();
    QTest::newRow("name shared by two runs") << 0 << 9 << "SelFontName" << QVariant("Arial");
    // The range ends at 11 and so takes in just the first letter of Gamma; one character in
    // another font is enough to make the name mixed.
    QTest::newRow("name mixed over a paragraph break") << 5 << 6 << "SelFontName" << QVariant();
    QTest::newRow("size mixed") << 3 << 4 << "SelFontSize" << QVariant();
    // Beta and Gamma are both 12 points, while the break between them belongs to a paragraph mark
    // without a size. The result 12 requires that the break's own format is left out of the
    // comparison.
    QTest::newRow("size shared across a paragraph break")
        << 5 << 10 << "SelFontSize" << QVariant(12.0);
    // Position 5 lies between Alpha at 10 and Beta at 12. A caret without a selection takes the
    // format of the character before it, hence 10.
    QTest::newRow("size at the caret after Alpha") << 5 << 0 << "SelFontSize" << QVariant(10.0);
    QTest::newRow("colour shared") << 0 << 9 << "SelColor" << QVariant(quint32(OleColors::Red));
    QTest::newRow("colour mixed") << 8 << 4 << "SelColor" << QVariant();
    // At position 10 the thing before the caret is a paragraph break, which has no format to
    // offer, so the rule turns round and the first letter of Gamma decides.
    QTest::newRow("caret at a paragraph start reads the next character")
        << 10 << 0 << "SelUnderline" << QVariant(true);
    QTest::newRow("strikethrough shared") << 10 << 5 << "SelStrikeThru" << QVariant(true);
    // Six positions take in Gamma, which is struck through, and the D of Delta, which is not.
    QTest::newRow("strikethrough mixed") << 10 << 6 << "SelStrikeThru" << QVariant();
}

void RichTextBoxTest::selectionFormat() {
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, member);
    QFETCH(QVariant, expected);
    RichTextBox box;
    box.setRichDocument(mixedSample());
    select(box, start, length);
    QCOMPARE(selectionMember(box, member), expected);
}

void RichTextBoxTest::defaultTextReadsBoxFontAndPaletteColour() {
    RichTextBox box;
    QFont font(QStringLiteral("Tahoma"));
    // A fractional size shows that the value is read from the box's font as it is, without
    // rounding to whole or half points.
    font.setPointSizeF(7.8);
    box.setFont(font);
    box.setRichDocument(mixedSample());
    select(box, 16, 2); // inside Delta
    QCOMPARE(box.SelFontName(), std::optional(QStringLiteral("Tahoma")));
    QCOMPARE(box.SelFontSize(), std::optional(7.8));
    // Delta has no colour of its own, so the getter answers with the palette's text colour. That
    // is a reading for display; the next check makes sure it is not written into the document.
    QCOMPARE(box.SelColor(), std::optional(toOleColor(box.palette().color(QPalette::Text))));
    QCOMPARE(box.SelBold(), std::optional(false));
    // The automatic colour stays automatic in the document.
    QVERIFY(!box.richDocument().paragraphs.last().runs.last().format.color);
}

void RichTextBoxTest::settingFormatsASelection() {
    RichTextBox box;
    box.setRichDocument(mixedSample());
    // Covers "ha" of Alpha and "Be" of Beta, so the change has to cut into two runs with different
    // formats.
    select(box, 3, 4);
    box.setSelUnderline(true);
    box.setSelColor(Blue);
    QCOMPARE(box.SelUnderline(), std::optional(true));
    QCOMPARE(box.SelColor(), std::optional(Blue));
    QCOMPARE(box.SelBold(), std::optional<bool>()); // the rest of each format is kept
    // The first three letters of Alpha lie outside the changed range and keep red without
    // underline, which shows that the run was split at position 3 instead of being changed as a
    // whole.
    select(box, 0, 3);
    QCOMPARE(box.SelUnderline(), std::optional(false));
    QCOMPARE(box.SelColor(), std::optional(OleColors::Red));
}

// Both ways of inserting are tried after existing text and in an empty box. In the empty box there
// is no character before the caret to carry a format, so the box has to remember it by itself.
void RichTextBoxTest::insertionFormatReachesNextText_data() {
    QTest::addColumn<QString>("inserter");
    QTest::addColumn<QString>("before");
    QTest::newRow("SelText at the end") << "SelText"
                                        << "plain ";
    QTest::newRow("SelText into an empty box") << "SelText"
                                               << "";
    QTest::newRow("typed at the end") << "typed"
                                      << "plain ";
    QTest::newRow("typed into an empty box") << "typed"
                                             << "";
}

void RichTextBoxTest::insertionFormatReachesNextText() {
    QFETCH(QString, inserter);
    QFETCH(QString, before);
    RichTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(before);
    // The caret is placed before the formats are set, since a format set without a selection
    // belongs to the caret's place and a later move would take on the format found there.
    box.setSelStart(box.endPosition());
    box.setSelFontName(QStringLiteral("Arial"));
    box.setSelFontSize(14);
    box.setSelColor(Blue);
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikeThru(true);
    if (inserter == u"typed")
        QTest::keyClicks(&box, QStringLiteral("xyz"));
    else
        box.setSelText(QStringLiteral("xyz"));

    QCOMPARE(box.Text(), before + QStringLiteral("xyz"));
    // The last run must hold exactly the new text. If the formats had also reached back over
    // "plain ", the two would form one run and the text comparison would fail.
    const TextRun last = box.richDocument().paragraphs.last().runs.last();
    QCOMPARE(last.text, QStringLiteral("xyz"));
    // The expected format is compared as a whole, so one property setter undoing what an earlier
    // one set would show up here.
    const CharFormat expected = with(arial(14), [](CharFormat& f) {
        f.bold = f.italic = f.underline = f.strikethrough = true;
        f.color = Blue;
    });
    QCOMPARE(last.format, expected);
}

void RichTextBoxTest::insertionFormatSurvivesCaretPlacedInEmptyBox() {
    RichTextBox box;
    showAndFocus(box, box);
    box.setSelBold(true);
    box.setSelColor(OleColors::Red);
    // A fresh cursor on the document carries no pending format, and placing it replaces the cursor
    // that did. The mouse click that follows does the same by the user's route. In an empty box
    // neither may reset what was chosen.
    box.setTextCursor(QTextCursor(box.document()));
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(box.SelBold(), std::optional(true));
    // Reading the property back is not enough: the typed text itself must receive the format,
    // including the colour, which was not read before.
    QTest::keyClicks(&box, QStringLiteral("hi"));
    select(box, 0, 2);
    QCOMPARE(box.SelBold(), std::optional(true));
    QCOMPARE(box.SelColor(), std::optional(OleColors::Red));
}

// The keys column holds two keys pressed one after the other. The modifiers belong to the first
// one; the test decides for the second.
void RichTextBoxTest::deletingEverythingKeepsInsertionFormat_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("backspace") << QList<int>{Qt::Key_Backspace, Qt::Key_Backspace}
                               << Qt::KeyboardModifiers();
    QTest::newRow("select all and delete")
        << QList<int>{Qt::Key_A, Qt::Key_Delete} << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("cut") << QList<int>{Qt::Key_A, Qt::Key_X}
                         << Qt::KeyboardModifiers(Qt::ControlModifier);
}

void RichTextBoxTest::deletingEverythingKeepsInsertionFormat() {
    QFETCH(QList<int>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    RichTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The paragraph's own format is plain; only its characters are bold.
    box.setRichDocument(
        oneRun(QStringLiteral("ab"), with(arial(11), [](CharFormat& f) { f.bold = true; })));
    // The caret goes behind "ab" so that the Backspace row finds a character to remove on each of
    // its two presses.
    box.setSelStart(2);
    QTest::keyClick(&box, Qt::Key(keys.first()), modifiers);
    // Ctrl is repeated for the second key just when that key is X. The three rows come out as
    // Backspace twice, Ctrl+A then a plain Delete, and Ctrl+A then Ctrl+X.
    const bool control = keys.last() == Qt::Key_X;
    QTest::keyClick(&box, Qt::Key(keys.last()), control ? modifiers : Qt::KeyboardModifiers());
    QCOMPARE(box.Text(), QString());
    QCOMPARE(box.SelBold(), std::optional(true));
    // With the characters gone, bold and size 11 can come from nowhere but the box's memory of the
    // deleted text. Typing again shows that the memory is really applied and not just reported.
    QTest::keyClicks(&box, QStringLiteral("c"));
    select(box, 0, 1);
    QCOMPARE(box.SelBold(), std::optional(true));
    QCOMPARE(box.SelFontSize(), std::optional(11.0));
}

// Qt draws an uninstalled font with a substitute. The name asked for must still be the one
// reported and stored, or a document would lose its font merely by being opened on another
// machine.
void RichTextBoxTest::fontNameIsKeptWhenNotInstalled() {
    RichTextBox box;
    const QString name = QStringLiteral("No Such Font Parlavox");
    box.setSelFontName(name);
    QCOMPARE(box.SelFontName(), std::optional(name));
    box.setSelText(QStringLiteral("x"));
    QCOMPARE(box.richDocument().paragraphs.first().runs.first().format.fontName, name);
}

void RichTextBoxTest::selRtfOfOneParagraphAddsNoBreak() {
    RichTextBox box;
    box.setText(QStringLiteral("<Bob>"));
    box.setSelStart(box.endPosition());
    // The break is inserted on its own first, so the RTF lands in an empty paragraph. Two blocks
    // at the end mean that the inserted paragraph continued the current one; a break of its own
    // would make three.
    box.setSelText(QStringLiteral("\r\n"));
    box.setSelRTF(Rtf::write(oneRun(QStringLiteral("Hello"), arial(10))));
    QCOMPARE(box.Text(), QStringLiteral("<Bob>\r\nHello"));
    QCOMPARE(box.document()->blockCount(), 2);
    QVERIFY(box.textCursor().atEnd());
}

void RichTextBoxTest::selRtfOfTwoParagraphsAddsOneBreak() {
    RichTextBox box;
    box.setText(QStringLiteral("ab"));
    // Inserting between a and b shows both seams: "1" continues the paragraph of "a", and "b"
    // continues that of "2". n paragraphs thus add n - 1 breaks.
    box.setSelStart(1);
    box.setSelRTF(Rtf::write(document({paragraph({{QStringLiteral("1"), arial(10)}}),
                                       paragraph({{QStringLiteral("2"), arial(10)}})})));
    QCOMPARE(box.Text(), QStringLiteral("a1\r\n2b"));
    // The caret passes "a", "1", the break as one position and "2", which makes 4, while the text
    // up to there has five characters.
    QCOMPARE(box.SelStart(), 4); // after the inserted text
}

void RichTextBoxTest::selRtfTakesUnsetFormatFromCaret() {
    RichTextBox box;
    box.setSelFontName(QStringLiteral("Arial"));
    box.setSelFontSize(14);
    box.setSelColor(Blue);
    // This RTF names no font, size or colour. What it leaves open is filled from the formats set
    // at the caret, and not from defaults of the RTF reader.
    box.setSelRTF(QStringLiteral("{\\rtf1\\ansi hello}"));
    QCOMPARE(box.Text(), QStringLiteral("hello"));
    select(box, 0, 5);
    QCOMPARE(box.SelFontName(), std::optional(QStringLiteral("Arial")));
    QCOMPARE(box.SelFontSize(), std::optional(14.0));
    QCOMPARE(box.SelColor(), std::optional(Blue));
}

// The test switches all four effects on at the caret before inserting. A true in the columns
// therefore means "taken from the caret" and a false means "switched off by the inserted
// document".
void RichTextBoxTest::selRtfTakesTheCaretsEffects_data() {
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underlineAndStrikethrough");
    QTest::newRow("document states no effects")
        << QStringLiteral("{\\rtf1\\ansi hello}") << true << true << true;
    QTest::newRow("document switches bold off")
        << QStringLiteral("{\\rtf1\\ansi\\b0 hello}") << false << true << true;
    // The group switches italic and underline off for x alone. Once it closes, the earlier state
    // returns, and for "hello" that state is "not stated", so the caret's effects apply again.
    QTest::newRow("effects of a group end with it")
        << QStringLiteral("{\\rtf1\\ansi{\\i0\\ul0 x}hello}") << true << true << true;
    // \plain counts as a statement about each effect, so it overrides the caret, unlike a document
    // that is silent about them.
    QTest::newRow("plain resets every effect")
        << QStringLiteral("{\\rtf1\\ansi\\plain hello}") << false << false << false;
    // A string without an RTF header is accepted too and inserted as ordinary text in the caret's
    // format.
    QTest::newRow("plain text") << QStringLiteral("hello") << true << true << true;
}

void RichTextBoxTest::selRtfTakesTheCaretsEffects() {
    QFETCH(QString, rtf);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underlineAndStrikethrough);
    RichTextBox box;
    box.setText(QStringLiteral("abc "));
    box.setSelStart(box.endPosition());
    box.setSelBold(true);
    box.setSelItalic(true);
    box.setSelUnderline(true);
    box.setSelStrikeThru(true);
    box.setSelRTF(rtf);

    QVERIFY(box.Text().endsWith(QStringLiteral("hello")));
    // Looks at the last five characters alone, because the group row puts an x in front of "hello"
    // that has other effects.
    select(box, box.endPosition() - 5, 5);
    QCOMPARE(box.SelBold(), std::optional(bold));
    QCOMPARE(box.SelItalic(), std::optional(italic));
    QCOMPARE(box.SelUnderline(), std::optional(underlineAndStrikethrough));
    QCOMPARE(box.SelStrikeThru(), std::optional(underlineAndStrikethrough));
    // The text that was there before the caret must stay as it was; formats set at a caret do not
    // reach backwards.
    select(box, 0, 4);
    QCOMPARE(box.SelBold(), std::optional(false));
}

void RichTextBoxTest::appendDocumentAddsAtTheEnd() {
    RichTextBox box;
    // The first paragraph of an appended document continues the last paragraph of the box. In an
    // empty box that is its one empty paragraph, so "first" arrives without a break before it.
    box.appendDocument(oneRun(QStringLiteral("first"), arial(10)));
    box.setSelStart(2);
    // The empty paragraph in front adds nothing to "first" but ends it, so "second" starts on a
    // line of its own. This is how callers ask for a new line, and later tests use the same
    // pattern.
    box.appendDocument(
        document({paragraph({}), paragraph({{QStringLiteral("second"), arial(9)}})}));
    QCOMPARE(box.Text(), QStringLiteral("first\r\nsecond"));
    QCOMPARE(box.SelStart(), 2); // the caret stays where it was
    const RichDocument content = box.richDocument();
    QCOMPARE(content.paragraphs.size(), 2);
    QCOMPARE(content.paragraphs.last().runs.first().format, arial(9));
}

// The lengths column lists the blocks expected in the text document, which may be more than the
// paragraphs appended. They are computed from LongestAppendedParagraph, so the rows stay right if
// that bound changes.
void RichTextBoxTest::aLongParagraphIsAppendedAsSeveral_data() {
    QTest::addColumn<RichDocument>("appended");
    QTest::addColumn<QList<qsizetype>>("lengths");
    const qsizetype longest = RichTextBox::LongestAppendedParagraph;
    const CharFormat bold = with(arial(10), [](CharFormat& f) { f.bold = true; });
    // A paragraph of exactly the bound is not cut, which pins the comparison down: one character
    // more, as in the last row, gives a second block of length 1.
    QTest::newRow("as long as a paragraph may be")
        << oneRun(QString(longest, u'w'), arial(10)) << QList<qsizetype>{longest};
    // A word without spaces offers no better place, so it is cut at the bound: 3 * longest - 5
    // characters give two full blocks and one of longest - 5.
    QTest::newRow("a word of three parts") << oneRun(QString(3 * longest - 5, u'w'), arial(10))
                                           << QList<qsizetype>{longest, longest, longest - 5};
    // The last space lies 5 characters before the bound: the cut follows it.
    const QString words = QString(longest - 6, u'w') + QStringLiteral(" ") + QString(10, u'w');
    // The text is longest + 5 characters. Cutting behind the space gives longest - 5 and leaves
    // the ten letters of the second word whole; a cut at the bound would split that word.
    QTest::newRow("words, cut after a space")
        << oneRun(words, arial(10)) << QList<qsizetype>{longest - 5, 10};
    // One character outside the basic plane, stored as two UTF-16 units.
    const QString pair = QString::fromUtf16(u"\U0001F600");
    // The pair's first unit would be the last to fit and its second the first of the next block.
    // The cut moves one unit back, so the first block has longest - 1 and the second has the pair
    // and "ww", 4 units.
    QTest::newRow("a surrogate pair at the bound")
        << oneRun(QString(longest - 1, u'w') + pair + QStringLiteral("ww"), arial(10))
        << QList<qsizetype>{longest - 1, 4};
    // The first block takes longest - 10 letters a and ten of the b, and 90 remain. The second run
    // is divided, and both halves must keep bold.
    QTest::newRow("the cut inside the second of two runs")
        << document(
               {paragraph({{QString(longest - 10, u'a'), arial(10)}, {QString(100, u'b'), bold}})})
        << QList<qsizetype>{longest, 90};
    QTest::newRow("a long paragraph between short ones")
        << document({paragraph({{QStringLiteral("before"), arial(10)}}),
                     paragraph({{QString(longest + 1, u'w'), bold}}),
                     paragraph({{QStringLiteral("after"), arial(10)}})})
        << QList<qsizetype>{6, longest, 1, 5};
}

// The box lays a long paragraph out in parts, but each character keeps its format wherever the
// cuts fall, and the box reads its paragraphs back as they came: a saved dialogue holds no break
// the sender did not type.
void RichTextBoxTest::aLongParagraphIsAppendedAsSeveral() {
    QFETCH(RichDocument, appended);
    QFETCH(QList<qsizetype>, lengths);
    RichTextBox box;
    box.appendDocument(appended);
    QList<qsizetype> shownLengths;
    // block.length() counts the separator that ends the block, so one is taken off to get the
    // number of characters.
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        shownLengths << block.length() - 1;
    QCOMPARE(shownLengths, lengths);

    // Reading back has to join the blocks that belong to one appended paragraph, so the number of
    // paragraphs matches the input and not the number of blocks.
    const RichDocument shown = box.richDocument();
    QCOMPARE(shown.paragraphs.size(), appended.paragraphs.size());
    QStringList texts;
    for (const RichParagraph& paragraph : appended.paragraphs)
        texts << paragraph.text();
    QCOMPARE(box.Text(), texts.join(QStringLiteral("\r\n")));
    // The RTF is written from the same content by another route, so it is read again to make sure
    // that no cut turns into a paragraph there.
    QCOMPARE(Rtf::read(QStringView(box.TextRTF())).plainText(), shown.plainText());
    // What follows a long paragraph is a paragraph of its own again.
    box.appendDocument(document({paragraph({}), paragraph({{QStringLiteral("next"), arial(9)}})}));
    QCOMPARE(box.richDocument().paragraphs.size(), appended.paragraphs.size() + 1);
    // Spreads the runs out to one entry per character with its format. Cuts may divide a run
    // without changing what is shown, so comparing runs directly would reject a correct result.
    const auto characterFormats = [](const QList<RichParagraph>& paragraphs) {
        QList<std::pair<QChar, CharFormat>> characters;
        for (const RichParagraph& paragraph : paragraphs)
            for (const TextRun& run : paragraph.runs)
                for (const QChar c : run.text)
                    characters.append({c, run.format});
        return characters;
    };
    // The captured reading from before "next" was appended is compared, so the extra paragraph
    // does not disturb it.
    QVERIFY(characterFormats(shown.paragraphs) == characterFormats(appended.paragraphs));
}

// The lineBreak column matters to the plain rows alone; the rich row writes its paragraphs through
// Rtf::write and leaves the column empty. A lone CR also has to count as a line break.
void RichTextBoxTest::aLongLineIsLoadedAsSeveral_data() {
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("plain text, CR LF") << true << QStringLiteral("\r\n");
    QTest::newRow("plain text, LF") << true << QStringLiteral("\n");
    QTest::newRow("plain text, CR") << true << QStringLiteral("\r");
    QTest::newRow("rich text") << false << QString();
}

// A saved dialogue may hold a message of many MiB in one paragraph: loaded, it goes into the box
// in parts that Qt lays out quickly, and reads back as the lines it was; the line after a long
// one is a paragraph of its own again.
void RichTextBoxTest::aLongLineIsLoadedAsSeveral() {
    QFETCH(bool, plain);
    QFETCH(QString, lineBreak);
    const qsizetype longest = RichTextBox::LongestAppendedParagraph;
    QString words;
    // The phrase is repeated until the line needs at least three blocks. It mixes Greek with
    // ASCII, so bytes and characters in the file differ in number, and its spaces allow cuts
    // between words.
    while (words.size() < 3 * longest)
        words += QStringLiteral("Καλημέρα, a long paste ");
    // Long lines alternate with short ones, and the last has no space at all, so both ways of
    // cutting are used and the end of the file falls behind a cut line.
    const QStringList lines{QStringLiteral("before"), words, QStringLiteral("after"),
                            QString(2 * longest + 1, u'w')};
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long"));
    RichDocument written;
    for (const QString& line : lines)
        written.paragraphs.append(paragraph({{line, arial(10)}}));
    // The RTF branch can use Latin-1 because the writer escapes what is not ASCII; the plain
    // branch needs UTF-8 for the Greek.
    writeFile(path, plain ? lines.join(lineBreak).toUtf8() : Rtf::write(written).toLatin1());

    RichTextBox box;
    // The callback answers true at each call, and the load is expected to report true as well.
    QVERIFY(box.LoadFileInPieces(
        path, plain ? RichTextBox::FileType::PlainText : RichTextBox::FileType::RichText,
        [](qint64, qint64) { return true; }));

    int blocks = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid();
         block = block.next(), ++blocks)
        QVERIFY2(block.length() - 1 <= longest, qPrintable(QString::number(block.length())));
    // Four lines went in, so more than four blocks prove that cutting took place. Without this
    // check the comparisons below would also pass if the bound were ignored and the loop above had
    // nothing to measure against.
    QVERIFY(blocks > lines.size());
    QCOMPARE(box.Text(), lines.join(QStringLiteral("\r\n")));
    QCOMPARE(box.richDocument().paragraphs.size(), lines.size());
    QCOMPARE(Rtf::read(QStringView(box.TextRTF())).plainText(), box.richDocument().plainText());
}

// A run without font or size of its own takes those of the text it follows, each time anew: the
// box keeps the formats it made, and one made after other text is not that of this one.
void RichTextBoxTest::appendedRunTakesWhatItLeavesOpenFromTheEnd() {
    // Bold is stated, while font name and size are left open to be taken from the text before.
    const CharFormat open = with({}, [](CharFormat& f) { f.bold = true; });
    const CharFormat times =
        with(arial(12), [](CharFormat& f) { f.fontName = QStringLiteral("Times New Roman"); });
    RichTextBox box;
    // The first format returns in the third pass on purpose. If the box reused the format it made
    // for the open run in the second pass, that run would show Times at 12 instead of Arial at 10.
    for (const CharFormat& before : {arial(10), times, arial(10)}) {
        box.appendDocument(
            document({paragraph({}), paragraph({{QStringLiteral("text"), before}})}));
        box.appendDocument(document({paragraph({}), paragraph({{QStringLiteral("open"), open}})}));
        const CharFormat shown = box.richDocument().paragraphs.last().runs.first().format;
        QCOMPARE(shown, with(before, [](CharFormat& f) { f.bold = true; }));
    }
}

// Appending leaves the caret where it was; placing it at the end scrolls the end into view,
// also when it is there already (it moved along with what was appended).
void RichTextBoxTest::caretAtTheEndShowsTheNewestLine() {
    RichTextBox box;
    // The box is kept small so that sixty lines cannot fit and scrolling is needed well before the
    // loop ends.
    box.resize(300, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    for (int i = 0; i < 60; ++i) {
        box.appendDocument(
            document({paragraph({}), paragraph({{QStringLiteral("line %1").arg(i), {}}})}));
        box.setSelStart(box.endPosition());
        QVERIFY(box.viewport()->rect().contains(box.cursorRect()));
    }
    const int atTheEnd = box.verticalScrollBar()->value();
    // Makes sure that the content really overflowed. Otherwise the checks inside the loop would
    // hold without any scrolling.
    QVERIFY(atTheEnd > 0);
    // The way back is tried too: placing the caret at the start must scroll up, so the bar ends
    // below the value noted at the end.
    box.setSelStart(0);
    QVERIFY(box.viewport()->rect().contains(box.cursorRect()));
    QVERIFY(box.verticalScrollBar()->value() < atTheEnd);
}

// The oneLine column tells whether the text may take more than one line; where the breaks fall is
// checked by the test itself.
void RichTextBoxTest::linesBreakBetweenWordsOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("word far wider than the box") << QString(20'000, QLatin1Char('w')) << true;
    QTest::newRow("many short words") << QStringLiteral("a few words ").repeated(100) << false;
    QTest::newRow("long word among short ones")
        << QStringLiteral("short ") + QString(5'000, QLatin1Char('w')) + QStringLiteral(" short")
        << false;
}

// A word wider than the box runs past its edge instead of being broken up; lines break at the
// spaces between words.
void RichTextBoxTest::linesBreakBetweenWordsOnly() {
    QFETCH(QString, text);
    QFETCH(bool, oneLine);
    RichTextBox box;
    box.resize(300, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(text);
    // The text has no line break, so the whole of it lies in the first block, and offsets in the
    // layout equal indexes in the string.
    const QTextLayout& layout = *box.document()->firstBlock().layout();
    QCOMPARE(layout.lineCount() == 1, oneLine);
    // The first line has nothing before it, so the loop starts at the second. The character before
    // each line start must be a space, which holds when the line was broken between words.
    for (int i = 1; i < layout.lineCount(); ++i)
        QCOMPARE(text.at(layout.lineAt(i).textStart() - 1), QLatin1Char(' '));
}

// Paragraphs run left to right whatever their letters, as the platform control's do.
void RichTextBoxTest::rightToLeftTextStartsAtTheLeft() {
    RichTextBox box;
    box.resize(300, 120);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(QStringLiteral("שלום עולם"));
    const QTextBlock block = box.document()->firstBlock();
    // The direction is checked by itself and then by its effect: text set from the right in a box
    // 300 wide would start far beyond the 10 pixels allowed for the margin.
    QCOMPARE(block.textDirection(), Qt::LeftToRight);
    QVERIFY(block.layout()->lineAt(0).naturalTextRect().left() < 10);
}

// The text column is what the key event carries, and the code column is what keyPress must report.
// The two differ where a code depends on the modifiers, as with Enter and Ctrl+Enter.
void RichTextBoxTest::keyPressCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // 0: no key press at all

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << none << "\r" << 13;
    // Ctrl turns the 13 of Enter into 10 although the event carries the same "\r", so the modifier
    // has to be looked at and not just the text.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << ctrl << "\r" << 10;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 9;
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << "\t" << 9;
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << ctrl << "\x02" << 2;
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << ctrl << "\x15" << 21;
    QTest::newRow("Ctrl+K") << int(Qt::Key_K) << ctrl << "\x0b" << 11;
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << "\x06" << 6;
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "\x13" << 19;
    // The event may carry the plain letter. The code must then come from the key: S is the 19th
    // letter, so the answer is 19 and not the 115 of "s".
    QTest::newRow("Ctrl+S without control text") << int(Qt::Key_S) << ctrl << "s" << 19;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("a") << int(Qt::Key_A) << none << "a" << 97;
    QTest::newRow("Shift+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                             << 65;
    // Codes are not limited to one byte; this one is the UTF-16 value of the letter, 945.
    QTest::newRow("greek alpha") << int(Qt::Key_unknown) << none << "α" << 945;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << "" << 0;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << none << "" << 0;
    // Delete arrives with a control character as its text and must still raise no keyPress, so
    // having a text is not a sufficient condition.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << 0;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "a" << 0;
}

void RichTextBoxTest::keyPressCodes() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    RichTextBox box;
    QList<int> codes;
    // The handler reads the code and leaves it unchanged, so the key goes on to be handled
    // normally after being recorded.
    connect(&box, &RichTextBox::keyPress, [&](int& keyAscii) { codes.append(keyAscii); });
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key(key), text, modifiers);
    // The whole list is compared, which also catches a key that reports its code twice.
    QCOMPARE(codes, code == 0 ? QList<int>{} : QList<int>{code});
}

// The whenPassed column is the content after the key is let through. Enter at the end of "xy"
// opens an empty paragraph, which reads as a trailing CR LF.
void RichTextBoxTest::keyPressZeroDiscards_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("whenPassed");
    QTest::newRow("letter") << int(Qt::Key_A) << "a"
                            << "xya";
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r"
                           << "xy\r\n";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t"
                         << "xy\t";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b"
                               << "x";
}

void RichTextBoxTest::keyPressZeroDiscards() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, whenPassed);
    RichTextBox box;
    box.setText(QStringLiteral("xy"));
    box.setSelStart(2);
    bool discard = true;
    // The code is passed by reference, and writing 0 into it is how a handler swallows the key.
    connect(&box, &RichTextBox::keyPress, [&](int& keyAscii) {
        if (discard)
            keyAscii = 0;
    });
    // The same event is sent twice, refused first and then allowed. The second half shows that the
    // row's key does have an effect, so the unchanged text before it means something.
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(box.Text(), QStringLiteral("xy"));
    discard = false;
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key(key), text, Qt::NoModifier);
    QCOMPARE(box.Text(), whenPassed);
}

void RichTextBoxTest::keyDownZeroDiscards() {
    RichTextBox box;
    bool discard = true;
    int presses = 0;
    QList<Qt::KeyboardModifiers> seen;
    // keyDown offers the same veto as keyPress, one stage earlier: a key code set to 0 stops the
    // typing and the keyPress that would have followed, including for Enter.
    connect(&box, &RichTextBox::keyDown, [&](int& keyCode, Qt::KeyboardModifiers modifiers) {
        if (!isModifierKey(keyCode))
            seen.append(modifiers);
        if (discard)
            keyCode = 0;
    });
    connect(&box, &RichTextBox::keyPress, [&](int&) { ++presses; });
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_A, QStringLiteral("A"), Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Return, QStringLiteral("\r"), {});
    QCOMPARE(box.Text(), QString());
    QCOMPARE(presses, 0);
    // Both keys were seen with their own modifiers, so the empty text above is due to the
    // handler's zero and not to events that did not arrive.
    QCOMPARE(seen, QList<Qt::KeyboardModifiers>({Qt::ShiftModifier, {}}));
    discard = false;
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_B, QStringLiteral("b"), {});
    QCOMPARE(box.Text(), QStringLiteral("b"));
    QCOMPARE(presses, 1);
}

void RichTextBoxTest::keyDownComesBeforeKeyPress() {
    RichTextBox box;
    QStringList events;
    // Both handlers write to one list, so the comparison checks the order as well as the codes.
    // The number in "down" is Qt's key code, while "press" carries the character code, here 10 for
    // Ctrl+Enter.
    connect(&box, &RichTextBox::keyDown, [&](int& keyCode, Qt::KeyboardModifiers) {
        if (!isModifierKey(keyCode))
            events << QStringLiteral("down %1").arg(keyCode);
    });
    connect(&box, &RichTextBox::keyPress,
            [&](int& keyAscii) { events << QStringLiteral("press %1").arg(keyAscii); });
    QTest::sendKeyEvent(QTest::Press, &box, Qt::Key_Return, QStringLiteral("\r"),
                        Qt::ControlModifier);
    QCOMPARE(events, QStringList({QStringLiteral("down %1").arg(int(Qt::Key_Return)),
                                  QStringLiteral("press 10")}));
}

// Shift+Tab reaches a widget as Key_Backtab, a key of its own, so it needs its own row.
void RichTextBoxTest::tabReachesHandlersAndKeepsFocus_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("key");
    QTest::newRow("editable, Tab") << false << int(Qt::Key_Tab);
    QTest::newRow("locked, Tab") << true << int(Qt::Key_Tab);
    QTest::newRow("locked, Shift+Tab") << true << int(Qt::Key_Backtab);
}

void RichTextBoxTest::tabReachesHandlersAndKeepsFocus() {
    QFETCH(bool, locked);
    QFETCH(int, key);
    QWidget window;
    // A line edit on either side gives Tab and Shift+Tab somewhere to go; with the box alone in
    // the window, focus would stay put whatever the box did. The layout hands the widgets to the
    // window, which deletes them.
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit;
    auto* box = new RichTextBox;
    auto* after = new QLineEdit;
    layout->addWidget(before);
    layout->addWidget(box);
    layout->addWidget(after);
    box->setLocked(locked);
    showAndFocus(window, *box);
    QList<int> downs;
    QList<int> presses;
    connect(box, &RichTextBox::keyDown, [&](int& keyCode, Qt::KeyboardModifiers) {
        if (!isModifierKey(keyCode))
            downs.append(keyCode);
    });
    connect(box, &RichTextBox::keyPress, [&](int& keyAscii) { presses.append(keyAscii); });
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key(key), QStringLiteral("\t"), modifiers);
    QCOMPARE(downs, QList<int>{key});
    // Tab and Shift+Tab both report 9, also when the box is locked: locking stops changes to the
    // text but not the events that handlers depend on.
    QCOMPARE(presses, QList<int>{9});
    QCOMPARE(QApplication::focusWidget(), box);
    // A tab character is expected in the editable row alone. The two locked rows must leave the
    // box empty.
    QCOMPARE(box->Text(), locked || key == Qt::Key_Backtab ? QString() : QStringLiteral("\t"));
}

// X11 key schemes bind Ctrl+K (delete to the end of the line), Ctrl+E and Ctrl+D; run under the
// xcb platform to see them refused.
void RichTextBoxTest::controlLettersTriggerNoBuiltInAction_data() {
    QTest::addColumn<int>("key");
    // Qt's letter keys are numbered in sequence, so the key is found by distance from A: B gives
    // Key_A + 1, which is Key_B.
    for (const char letter : QByteArrayLiteral("BIUKFSEDHPNW"))
        QTest::newRow(QByteArray("Ctrl+").append(letter).constData())
            << int(Qt::Key_A + (letter - 'A'));
}

void RichTextBoxTest::controlLettersTriggerNoBuiltInAction() {
    QFETCH(int, key);
    RichTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(QStringLiteral("one two\r\nthree"));
    // The caret stands before "two", with text on both sides and a second line below. A shortcut
    // that deletes, moves the caret or selects would therefore leave a trace in one of the checks
    // that follow.
    box.setSelStart(4);
    QTest::keyClick(&box, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(box.Text(), QStringLiteral("one two\r\nthree"));
    QCOMPARE(box.SelStart(), 4);
    QCOMPARE(box.SelLength(), 0);
    // Bold, italic and underline are read at the caret because a formatting shortcut without a
    // selection would change the insertion format and leave the text as it is.
    QCOMPARE(box.SelBold(), std::optional(false));
    QCOMPARE(box.SelItalic(), std::optional(false));
    QCOMPARE(box.SelUnderline(), std::optional(false));
}

// Alt with a character key is a menu key, not typing; Ctrl+Alt is AltGr on many layouts and
// types what the layout gives it.
void RichTextBoxTest::altKeysTypeNothing_data() {
    // The typed column is what the key should add to "ab": nothing for Alt alone or with Shift,
    // the event's text for Ctrl and Alt together.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "f" << int(Qt::AltModifier) << "";
    QTest::newRow("Alt+Shift+A") << int(Qt::Key_A) << "A"
                                 << int(Qt::AltModifier | Qt::ShiftModifier) << "";
    QTest::newRow("Alt+1") << int(Qt::Key_1) << "1" << int(Qt::AltModifier) << "";
    QTest::newRow("Alt+Greek letter") << int(Qt::Key_unknown) << "τ" << int(Qt::AltModifier) << "";
    QTest::newRow("Ctrl+Alt as AltGr")
        << int(Qt::Key_E) << "€" << int(Qt::ControlModifier | Qt::AltModifier) << "€";
}

void RichTextBoxTest::altKeysTypeNothing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    RichTextBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setText(QStringLiteral("ab"));
    box.setSelStart(box.endPosition());
    // The text is given explicitly instead of being derived from the key, as a keyboard layout
    // would supply it; this is what lets the AltGr row produce a character unrelated to its key.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box.Text(), QStringLiteral("ab") + typed);
}

void RichTextBoxTest::enterStartsParagraph_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << Qt::KeyboardModifiers() << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << int(Qt::Key_Enter);
    // Qt's text edit by default answers Shift+Enter with a line separator inside the same block.
    // Here it must make a real paragraph, which is why the test counts blocks besides comparing
    // the text.
    QTest::newRow("Shift+Enter") << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(Qt::Key_Return);
    QTest::newRow("Ctrl+Enter") << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << int(Qt::Key_Return);
}

void RichTextBoxTest::enterStartsParagraph() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    RichTextBox box;
    box.setText(QStringLiteral("abcd"));
    // The caret stands in the middle, so the test sees the paragraph being split and not just an
    // empty one being added.
    box.setSelStart(2);
    QTest::keyClick(&box, Qt::Key(key), modifiers);
    QCOMPARE(box.Text(), QStringLiteral("ab\r\ncd"));
    QCOMPARE(box.document()->blockCount(), 2);
}

void RichTextBoxTest::selChangeOncePerMove() {
    RichTextBox box;
    box.setText(QStringLiteral("abcdef"));
    // The spy is attached after setText, so changes caused by filling the box are not counted.
    QSignalSpy changes(&box, &RichTextBox::selChange);
    QTest::keyClick(&box, Qt::Key_Right);
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(changes.count(), 2);
    // Typing over the selected b removes it and inserts x. The two steps inside count as one
    // change, hence 3 and not 4.
    QTest::keyClick(&box, Qt::Key_X);
    QCOMPARE(changes.count(), 3);
    QCOMPARE(box.Text(), QStringLiteral("axcdef"));
    box.setSelStart(0);
    QCOMPARE(changes.count(), 4);
    // The caret is already at 0 with nothing selected, so no change is reported. A handler that
    // sets the position itself thus does not start an endless round of signals.
    box.setSelStart(0);
    QCOMPARE(changes.count(), 4);
    box.setSelLength(2);
    QCOMPARE(changes.count(), 5);
}

// Replacing the content reports one change, where the caret ends, and none when it ends
// where it was.
void RichTextBoxTest::replacingContentReportsWhereTheCaretEnds() {
    RichTextBox box;
    box.setText(QStringLiteral("abcdef"));
    // The caret is moved away from the start so that the replacement, which puts it at 0, is a
    // real change.
    box.setSelStart(3);
    QSignalSpy changes(&box, &RichTextBox::selChange);
    box.setText(QStringLiteral("uvwxyz"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(box.SelStart(), 0);
    // The caret was at 0 and ends at 0, so nothing is reported although the whole text is
    // different: the signal is about the selection, not the content.
    box.setText(QStringLiteral("a longer text than before"));
    QCOMPARE(changes.count(), 1);
    box.setSelStart(4);
    box.setSelLength(3);
    QCOMPARE(changes.count(), 3);
    // Start and length both change here, from 4 and 3 to an empty selection, and still one report
    // is expected.
    box.setTextRTF(Rtf::write(oneRun(QStringLiteral("loaded"), arial(9))));
    QCOMPARE(changes.count(), 4);
    QCOMPARE(box.SelLength(), 0);
}

void RichTextBoxTest::gotFocusAndMouseRelease() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    auto* box = new RichTextBox;
    layout->addWidget(other);
    layout->addWidget(box);
    // Focus starts in the line edit. The box then really gains it later, and the spy can expect
    // exactly one signal.
    showAndFocus(window, *other);
    QSignalSpy focus(box, &RichTextBox::gotFocus);
    box->setFocus();
    QTRY_COMPARE(focus.count(), 1);

    QList<Qt::MouseButton> releases;
    connect(box, &RichTextBox::mouseReleased,
            [&](Qt::MouseButton button) { releases.append(button); });
    // Clicks go to the viewport because a scroll area receives its mouse events there. The right
    // button is included since it must report its release too, in spite of the context menu it
    // usually stands for.
    QTest::mouseClick(box->viewport(), Qt::RightButton);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    QCOMPARE(releases, QList<Qt::MouseButton>({Qt::RightButton, Qt::LeftButton}));
}

// The top byte 0x80 marks a system colour, and the rest is its index. Each row names the palette
// role that the index should resolve to.
void RichTextBoxTest::backColorSystemColours_data() {
    QTest::addColumn<quint32>("color");
    QTest::addColumn<int>("role");
    QTest::newRow("window background") << quint32(0x80000005) << int(QPalette::Base);
    QTest::newRow("window text") << quint32(0x80000008) << int(QPalette::Text);
    QTest::newRow("button face") << quint32(0x8000000F) << int(QPalette::Button);
}

void RichTextBoxTest::backColorSystemColours() {
    QFETCH(quint32, color);
    QFETCH(int, role);
    RichTextBox box;
    // A plain colour is set first, so the background has to change back; with the default
    // background the first row would pass even if setBackColor did nothing.
    box.setBackColor(OleColors::Red);
    box.setBackColor(color);
    // The property returns the system value as it was set, while the palette gets the resolved
    // colour, so the stored value still refers to the system colour.
    QCOMPARE(box.BackColor(), color);
    const QColor system = QApplication::palette(&box).color(QPalette::ColorRole(role));
    QCOMPARE(box.palette().color(QPalette::Base), system);
}

void RichTextBoxTest::backColorPlainColour() {
    RichTextBox box;
    QCOMPARE(box.BackColor(), OleColors::WindowBackground);
    box.setBackColor(0x00C0FFFF);
    QCOMPARE(box.BackColor(), OleColor(0x00C0FFFF));
    // The low byte of 0x00C0FFFF is red and the third is blue, so the bytes appear in reverse in
    // QColor.
    QCOMPARE(box.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
}

void RichTextBoxTest::pasteTakesPlainTextNotHtml() {
    RichTextBox box;
    auto* data = new QMimeData;
    // The two forms of the data differ in wording, so the result shows which one was taken. The
    // HTML also holds bold text and an image reference, neither of which may reach the box.
    data->setHtml(QStringLiteral("<b>loud</b><img src=\"http://127.0.0.1:9/x.png\">"));
    data->setText(QStringLiteral("quiet\nline"));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    box.setSelBold(false);
    box.paste();
    QCOMPARE(box.Text(), QStringLiteral("quiet\r\nline"));
    select(box, 0, box.endPosition());
    QCOMPARE(box.SelBold(), std::optional(false));
}

void RichTextBoxTest::pasteTakesRtfFormats() {
    RichTextBox source;
    source.setRichDocument(mixedSample());
    // Nine positions are AlphaBeta without the break behind it, so pasting must give two runs and
    // no second paragraph.
    select(source, 0, 9);
    source.copy();
    RichTextBox target;
    target.paste();
    QCOMPARE(target.Text(), QStringLiteral("AlphaBeta"));
    QCOMPARE(target.richDocument().paragraphs.first().runs, mixedSample().paragraphs.first().runs);
}

void RichTextBoxTest::pasteRefusesImages() {
    RichTextBox box;
    auto* data = new QMimeData;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(data);
    // An image alone is refused twice: canPaste reports it, and paste itself does nothing even
    // when called regardless. An embedded image would take one position, so the end at 0 rules it
    // out.
    QVERIFY(!box.canPaste());
    box.paste();
    QCOMPARE(box.endPosition(), 0);
}

void RichTextBoxTest::richFileRoundTrip() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialogue.rtf"));
    RichTextBox box;
    box.setFontCharset(161);
    box.setRichDocument(mixedSample());
    box.SaveFile(path, RichTextBox::FileType::RichText);
    const QByteArray bytes = contentOf(path);
    // The file holds exactly what TextRTF returns, one byte per character, so files and stored
    // strings are interchangeable.
    QCOMPARE(bytes, box.TextRTF().toLatin1());
    RichTextBox loaded;
    loaded.LoadFile(path, RichTextBox::FileType::RichText);
    QCOMPARE(loaded.TextRTF(), box.TextRTF());
    QCOMPARE(loaded.Text(), QStringLiteral("AlphaBeta\r\nGammaDelta"));
}

void RichTextBoxTest::plainFileReadsUtf8() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialogue.txt"));
    writeFile(path, QStringLiteral("Καλημέρα\nκόσμε € 😀").toUtf8());
    RichTextBox box;
    // The box holds other, formatted text before the load, which must be replaced and not added
    // to.
    box.setRichDocument(mixedSample());
    box.LoadFile(path, RichTextBox::FileType::PlainText);
    QCOMPARE(box.Text(), QStringLiteral("Καλημέρα\r\nκόσμε € 😀"));
}

void RichTextBoxTest::plainFileFallsBackToGreekCodePage() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("old.txt"));
    // These bytes do not form valid UTF-8, since a lead byte is followed by another one instead of
    // a continuation byte. That is what makes the load turn to the Greek code page.
    writeFile(path, QByteArray("\xca\xe1\xeb\xe7\xec\xdd\xf1\xe1\r\nok"));
    RichTextBox box;
    box.LoadFile(path, RichTextBox::FileType::PlainText);
    QCOMPARE(box.Text(), QStringLiteral("Καλημέρα\r\nok"));
}

// U+FEFF at the start of a text has the same bytes as a UTF-8 signature, which the load drops.
// Bytes EF BB BF before "ab" load as "ab", so a save has to treat a text that begins with the mark
// specially, or the mark would be lost on the way back.
void RichTextBoxTest::plainFileRoundTrip_data() {
    QTest::addColumn<QString>("text");
    const QChar mark(0xFEFF);
    QTest::newRow("leading byte order mark") << mark + QStringLiteral("hello");
    QTest::newRow("two leading marks") << QString(2, mark) + QStringLiteral("hello");
    QTest::newRow("only a mark") << QString(mark);
    QTest::newRow("mark in the middle") << QStringLiteral("hel") + mark + QStringLiteral("lo");
    QTest::newRow("mark at the end") << QStringLiteral("hello") + mark;
    QTest::newRow("mark after a line break")
        << QStringLiteral("a\r\n") + mark + QStringLiteral("b");
    QTest::newRow("empty") << QString();
    QTest::newRow("greek") << QStringLiteral("Καλημέρα\r\nκόσμε");
    QTest::newRow("greek after a mark") << mark + QStringLiteral("Καλημέρα");
}

void RichTextBoxTest::plainFileRoundTrip() {
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialogue.txt"));
    RichTextBox box;
    box.setText(text);
    // The box is checked before the file is written, so a mark lost by setText is not mistaken for
    // one lost in saving or loading.
    QCOMPARE(box.Text(), text);
    box.SaveFile(path, RichTextBox::FileType::PlainText);
    RichTextBox again;
    again.LoadFile(path, RichTextBox::FileType::PlainText);
    QCOMPARE(again.Text(), text);
}

// Editors put a UTF-8 signature before the text, which is no part of it; our own files never
// started with one unless their text did.
void RichTextBoxTest::plainFileWrittenElsewhereReads_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8 without a signature") << QByteArray("ab") << QStringLiteral("ab");
    // The literal is in two parts because a hex escape takes as many hex digits as follow, and a
    // and b are hex digits: written together, \xBFab would be one escape.
    QTest::newRow("utf-8 signature") << QByteArray("\xEF\xBB\xBF"
                                                   "ab")
                                     << QStringLiteral("ab");
    QTest::newRow("signature alone") << QByteArray("\xEF\xBB\xBF") << QString();
    QTest::newRow("signature and greek")
        << QStringLiteral("\uFEFFΓειά").toUtf8() << QStringLiteral("Γειά");
    // Not valid as UTF-8 and without a signature, so it is read in the Greek code page.
    QTest::newRow("greek code page") << QByteArray("\xc3\xe5\xe9\xdc") << QStringLiteral("Γειά");
}

void RichTextBoxTest::plainFileWrittenElsewhereReads() {
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notes.txt"));
    writeFile(path, content);
    RichTextBox box;
    box.LoadFile(path, RichTextBox::FileType::PlainText);
    QCOMPARE(box.Text(), text);
}

void RichTextBoxTest::savePlainWritesUtf8WithCrLf() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialogue.txt"));
    RichTextBox box;
    box.setRichDocument(document({paragraph({{QStringLiteral("Γειά"), arial(10)}}),
                                  paragraph({{QStringLiteral("σου"), arial(12)}})}));
    box.SaveFile(path, RichTextBox::FileType::PlainText);
    // The exact bytes are compared: no signature in front, CR LF between the paragraphs and none
    // after the last. The two fonts leave no trace.
    QCOMPARE(contentOf(path), QStringLiteral("Γειά\r\nσου").toUtf8());
}

void RichTextBoxTest::saveReplacesWholeFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dialogue.txt"));
    // The old file is far longer than the new content, so any of its bytes left behind would show
    // after "short".
    writeFile(path, QByteArray(1000, 'x'));
    RichTextBox box;
    box.setText(QStringLiteral("short"));
    box.SaveFile(path, RichTextBox::FileType::PlainText);
    QCOMPARE(contentOf(path), QByteArray("short"));
}

void RichTextBoxTest::loadFailures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written to name when not empty
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    const int rich = int(RichTextBox::FileType::RichText);
    const int plain = int(RichTextBox::FileType::PlainText);
    QTest::newRow("missing file") << "missing.rtf" << QByteArray() << rich
                                  << ErrorNumber::FileNotFound;
    // Differs from the first row in that the parent folder is missing as well, which has an error
    // number of its own.
    QTest::newRow("missing folder")
        << "nowhere/missing.txt" << QByteArray() << plain << ErrorNumber::PathNotFound;
    // The name "." stands for the temporary folder itself, which exists but cannot be read as a
    // file.
    QTest::newRow("a folder") << "." << QByteArray() << plain << ErrorNumber::PathFileAccess;
    QTest::newRow("not rich text")
        << "plain.rtf" << QByteArray("just words") << rich << ErrorNumber::InvalidRtf;
}

void RichTextBoxTest::loadFailures() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, type);
    QFETCH(int, number);
    QTemporaryDir folder;
    // Removes the "." from the path, so that the folder row can find the same path in the
    // description.
    const QString path = QDir::cleanPath(folder.filePath(name));
    if (!content.isEmpty())
        writeFile(path, content);
    RichTextBox box;
    box.setText(QStringLiteral("kept"));
    QString description;
    QCOMPARE(
        failureNumberOf([&] { box.LoadFile(path, RichTextBox::FileType(type)); }, &description),
        number);
    QVERIFY2(description.contains(QDir::toNativeSeparators(path)), qPrintable(description));
    // A failed load must leave the box as it was, so reading and checking have to come before the
    // content is replaced.
    QCOMPARE(box.Text(), QStringLiteral("kept"));
}

void RichTextBoxTest::loadRefusesHugeFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain name") << QStringLiteral("huge.txt");
    // QString::arg replaces markers such as %1. A file name that holds some must come out
    // unchanged in the message, so the path may not pass through a further arg call after it is
    // inserted.
    QTest::newRow("name with place markers") << QStringLiteral("%1 %2.txt");
}

void RichTextBoxTest::loadRefusesHugeFile() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte more than 64 MiB, the smallest size that must be refused. The block around it
        // closes the file before the box opens it.
        QVERIFY(file.resize(64 * 1024 * 1024 + 1)); // sparse: costs no disk space
    }
    RichTextBox box;
    box.setText(QStringLiteral("kept"));
    QString description;
    QCOMPARE(failureNumberOf([&] { box.LoadFile(path, RichTextBox::FileType::PlainText); },
                             &description),
             ErrorNumber::FileTooLarge);
    QCOMPARE(description, QStringLiteral("The file %1 is larger than 64 MiB and cannot be loaded.")
                              .arg(QDir::toNativeSeparators(path)));
    QCOMPARE(box.Text(), QStringLiteral("kept"));
}

void RichTextBoxTest::failedSaveKeepsTarget() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("taken"));
    // A folder that is not empty occupies the target path, so it cannot be replaced by a file, and
    // the save has to fail at that point.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken")));
    writeFile(path + QStringLiteral("/inside.txt"), QByteArray("old"));
    RichTextBox box;
    box.setText(QStringLiteral("new"));
    QString description;
    QVERIFY(failureNumberOf([&] { box.SaveFile(path, RichTextBox::FileType::RichText); },
                            &description) != 0);
    QVERIFY2(description.contains(QDir::toNativeSeparators(path)), qPrintable(description));
    QCOMPARE(contentOf(path + QStringLiteral("/inside.txt")), QByteArray("old"));
    // The listing covers files beside the target and leaves out the folder itself, so it must be
    // empty: a failed save may not leave a partly written file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

    const QString missing = folder.filePath(QStringLiteral("no/such/folder.rtf"));
    // A missing parent folder gives PathNotFound, the same number that loadFailures expects when
    // loading.
    QCOMPARE(failureNumberOf([&] { box.SaveFile(missing, RichTextBox::FileType::PlainText); }),
             ErrorNumber::PathNotFound);
}

// Supplies a main function that creates the QApplication the widgets need and runs the slots. The
// moc file is included below it because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(RichTextBoxTest)
#include "rich_text_box_test.moc"
