// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/typing_format.h"

#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/rtf_writer.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QAction>
#include <QRegularExpression>
#include <QTest>

namespace {

// Red is in the lowest byte, the reverse of the usual RRGGBB order. In the settings file red is
// therefore 255 and green 65280, the numbers used in the tests below.
constexpr OleColor Red = 0x0000FF;
constexpr OleColor Green = 0x00FF00;

// The styles that have a button, a menu item and commands of their own. Strikethrough has no
// entry, since these tests reach it only through the font dialog and the caret.
enum class Toggle { Bold, Italics, Underline };

// This and the next three functions map one Toggle to its button, menu item, field and settings
// key, so one test body can serve all three styles. The last case breaks out to the return after
// the switch, which gives every path a return value and needs no default label.
ToggleButton& toggleOf(FrmMain& f, Toggle toggle) {
    switch (toggle) {
    case Toggle::Bold:
        return *f.chkBold;
    case Toggle::Italics:
        return *f.chkItalics;
    case Toggle::Underline:
        break;
    }
    return *f.chkUnderline;
}

QAction& itemOf(FrmMain& f, Toggle toggle) {
    switch (toggle) {
    case Toggle::Bold:
        return *f.mnuFormatFontBold;
    case Toggle::Italics:
        return *f.mnuFormatFontItalics;
    case Toggle::Underline:
        break;
    }
    return *f.mnuFormatFontUnderline;
}

bool formatOf(const Parlavox& p, Toggle toggle) {
    switch (toggle) {
    case Toggle::Bold:
        return p.LocalBold;
    case Toggle::Italics:
        return p.LocalItalic;
    case Toggle::Underline:
        break;
    }
    return p.LocalUnderline;
}

// The key for Italics is "Italic", without the s, so it cannot be derived from the name of the
// button or the command.
QString keyOf(Toggle toggle) {
    switch (toggle) {
    case Toggle::Bold:
        return QStringLiteral("Bold");
    case Toggle::Italics:
        return QStringLiteral("Italic");
    case Toggle::Underline:
        break;
    }
    return QStringLiteral("Underline");
}

// Returns an optional, so a key that was never written differs from one stored with an empty
// value.
std::optional<QString> fontLocal(const TestCopy& copy, const QString& key) {
    return copy.setting(QStringLiteral("FontLocal"), key);
}

} // namespace

// Lets a Toggle travel through addColumn() and QFETCH. The macro has to stand outside any
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Toggle)

class TypingFormatTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts its own copy, changes the format in one way, and checks that the other
    // places followed: the field in Parlavox, the button or swatch, the menu item, the command box
    // and the settings file. A slot whose name ends in _data supplies the rows for the slot of the
    // same name.
    void startUpAppliesAndStoresTheFormat();
    void toggleCommands_data();
    void toggleCommands();
    void aToggleCommandThatChangesNothingStoresNothing();
    void menuItemsSwitchTheOppositeWay_data();
    void menuItemsSwitchTheOppositeWay();
    void toggleReformatsTheSelection();
    void toggleSetsWhatIsTypedNext();
    void colourSwatch_data();
    void colourSwatch();
    void rightButtonOnTheSwatchOpensNothing();
    void cancelledColourChangesNothing();
    void fontDialog_data();
    void fontDialog();
    void cancelledFontDialogChangesNothing();
    void backColours_data();
    void backColours();
    void caretFollowsTheFormat();
    void aSelectionDoesNotMoveTheFormat();
};

// Start-up must carry the stored format to every place that shows it, and write the settings back
// in their normal form.
void TypingFormatTest::startUpAppliesAndStoresTheFormat() {
    // The three Booleans are spelled differently on purpose. The file must afterwards hold True,
    // False and True, whatever spelling was read.
    TestCopy copy(TestCopy::quietSettings(QStringLiteral(
        "[FontLocal]\nName=Courier New\nBold=True\nItalic=0\nUnderline=1\nForecolor=255\n")));
    copy.start();

    FrmMain& f = copy.f();
    QVERIFY(f.chkBold->Value());
    QVERIFY(!f.chkItalics->Value());
    QVERIFY(f.chkUnderline->Value());
    QVERIFY(f.mnuFormatFontBold->isChecked());
    QVERIFY(f.mnuFormatFontUnderline->isChecked());
    QCOMPARE(f.lblColor->BackColor(), Red);
    QCOMPARE(f.rtbCommands->SelFontName(), QStringLiteral("Courier New"));
    QCOMPARE(f.rtbCommands->SelBold(), true);
    QCOMPARE(f.rtbCommands->SelColor(), Red);
    QCOMPARE(f.rtbCommands->fontCharset(), 161);
    // Keys that were in the file keep their places, and the two that were not, Strikethrough and
    // Size, follow with their defaults. The optional carriage return accepts either kind of line
    // ending.
    const QRegularExpression inOrder(QStringLiteral(
        "\\[FontLocal\\]\r?\nName=Courier New\r?\nBold=True\r?\nItalic=False\r?\n"
        "Underline=True\r?\nForecolor=255\r?\nStrikethrough=False\r?\nSize=7.8\r?\n"));
    QVERIFY2(inOrder.match(copy.settingsText()).hasMatch(), qPrintable(copy.settingsText()));
}

// Every style has an on and an off command in English and in Greek. Some rows use lower or mixed
// case, because commands are recognised without regard to case, accented Greek letters included.
void TypingFormatTest::toggleCommands_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<Toggle>("toggle");
    QTest::addColumn<bool>("on");

    // The test framework stores a plain character literal as a QString decoded from UTF-8, so it
    // fits the QString column and the Greek rows need no conversion.
    QTest::newRow("/BOLD") << "/BOLD" << Toggle::Bold << true;
    QTest::newRow("/NOTBOLD") << "/notbold" << Toggle::Bold << false;
    QTest::newRow("/ITALICS") << "/Italics" << Toggle::Italics << true;
    QTest::newRow("/NOTITALICS") << "/NOTITALICS" << Toggle::Italics << false;
    QTest::newRow("/UNDERLINED") << "/UNDERLINED" << Toggle::Underline << true;
    QTest::newRow("/NOTUNDERLINED") << "/NOTUNDERLINED" << Toggle::Underline << false;
    QTest::newRow("/ΈΝΤΟΝΑ") << "/ΈΝΤΟΝΑ" << Toggle::Bold << true;
    QTest::newRow("/ΌΧΙΈΝΤΟΝΑ") << "/όχιέντονα" << Toggle::Bold << false;
    QTest::newRow("/ΠΛΆΓΙΑ") << "/ΠΛΆΓΙΑ" << Toggle::Italics << true;
    QTest::newRow("/ΌΧΙΠΛΆΓΙΑ") << "/ΌΧΙΠΛΆΓΙΑ" << Toggle::Italics << false;
    QTest::newRow("/ΥΠΟΓΡΑΜΜΙΣΜΈΝΑ") << "/ΥΠΟΓΡΑΜΜΙΣΜΈΝΑ" << Toggle::Underline << true;
    QTest::newRow("/ΌΧΙΥΠΟΓΡΑΜΜΙΣΜΈΝΑ") << "/ΌΧΙΥΠΟΓΡΑΜΜΙΣΜΈΝΑ" << Toggle::Underline << false;
}

void TypingFormatTest::toggleCommands() {
    QFETCH(QString, command);
    QFETCH(Toggle, toggle);
    QFETCH(bool, on);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();
    // The button is first set to the opposite state, so the command has something to change.
    // Without this the off commands could pass without doing anything.
    toggleOf(f, toggle).setValue(!on);

    // Words after the command must not keep it from being recognised.
    copy.enterLine(command + QStringLiteral(" ignored words"));

    QCOMPARE(toggleOf(f, toggle).Value(), on);
    QCOMPARE(formatOf(copy.p(), toggle), on);
    QCOMPARE(itemOf(f, toggle).isChecked(), on);
    QCOMPARE(fontLocal(copy, keyOf(toggle)), on ? QStringLiteral("True") : QStringLiteral("False"));
    // A command is carried out and not sent: it disappears from the command box and leaves no
    // trace in the dialogue.
    QCOMPARE(f.rtbCommands->Text(), QString());
    QCOMPARE(f.rtbData->Text(), QString());
}

// A command that asks for the present state is still accepted and cleared from the box, but must
// leave the settings as they were.
void TypingFormatTest::aToggleCommandThatChangesNothingStoresNothing() {
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("[FontLocal]\nBold=True\n")));
    copy.start();
    // Taken after start(), because start-up itself rewrites the settings.
    const QString before = copy.settingsText();

    copy.enterLine(QStringLiteral("/BOLD"));

    QVERIFY(copy.f().chkBold->Value());
    QCOMPARE(copy.settingsText(), before);
    QCOMPARE(copy.f().rtbCommands->Text(), QString());
}

void TypingFormatTest::menuItemsSwitchTheOppositeWay_data() {
    QTest::addColumn<Toggle>("toggle");
    QTest::newRow("Bold") << Toggle::Bold;
    QTest::newRow("Italics") << Toggle::Italics;
    QTest::newRow("Underline") << Toggle::Underline;
}

// Unlike the commands, a menu item has no fixed direction. Starting from off, the first trigger
// must switch the style on and the second must switch it off, with all four places following each
// time.
void TypingFormatTest::menuItemsSwitchTheOppositeWay() {
    QFETCH(Toggle, toggle);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();

    itemOf(f, toggle).trigger();
    QVERIFY(formatOf(copy.p(), toggle));
    QVERIFY(itemOf(f, toggle).isChecked());
    QVERIFY(toggleOf(f, toggle).Value());
    QCOMPARE(fontLocal(copy, keyOf(toggle)), QStringLiteral("True"));

    itemOf(f, toggle).trigger();
    QVERIFY(!formatOf(copy.p(), toggle));
    QVERIFY(!itemOf(f, toggle).isChecked());
    QVERIFY(!toggleOf(f, toggle).Value());
    QCOMPARE(fontLocal(copy, keyOf(toggle)), QStringLiteral("False"));
}

// With text selected, a style button changes that text and not only what is typed later.
void TypingFormatTest::toggleReformatsTheSelection() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    RichTextBox& commands = *copy.f().rtbCommands;
    commands.setText(QStringLiteral("abc"));
    commands.selectAll();

    copy.f().chkBold->click();

    const RichDocument shown = commands.richDocument();
    // A single run means that the whole of "abc" has one format. Had only a part become bold, the
    // text would be split into more runs.
    QCOMPARE(shown.paragraphs.first().runs.size(), 1);
    QVERIFY(shown.paragraphs.first().runs.first().format.bold);
}

// Without a selection the button must leave existing text alone and apply to what is typed from
// then on.
void TypingFormatTest::toggleSetsWhatIsTypedNext() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    RichTextBox& commands = *copy.f().rtbCommands;
    QTest::keyClicks(&commands, QStringLiteral("ab"));

    copy.f().chkItalics->click();
    QTest::keyClicks(&commands, QStringLiteral("cd"));

    const QList<TextRun> runs = commands.richDocument().paragraphs.first().runs;
    // The change of style between "ab" and "cd" is the only boundary, so exactly two runs are
    // expected.
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs[0].text, QStringLiteral("ab"));
    QVERIFY(!runs[0].format.italic);
    QCOMPARE(runs[1].text, QStringLiteral("cd"));
    QVERIFY(runs[1].format.italic);
}

// "left", "middle" and "menu" choose an action in colourSwatch(). Any other text is typed as a
// command.
void TypingFormatTest::colourSwatch_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("left button") << "left";
    QTest::newRow("middle button") << "middle";
    QTest::newRow("menu item") << "menu";
    QTest::newRow("English command") << "/fontcolor";
    QTest::newRow("Greek command") << "/ΧΡΏΜΑΓΡΑΜΜΑΤΟΣΕΙΡΆΣ";
}

void TypingFormatTest::colourSwatch() {
    QFETCH(QString, way);
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("[FontLocal]\nForecolor=255\n")));
    copy.start();
    FrmMain& f = copy.f();
    // The dialog's answer has to be waiting before the dialog opens, since it is opened during the
    // action below.
    copy.dialogs.color(Green);

    if (way == QStringLiteral("left"))
        QTest::mousePress(f.lblColor, Qt::LeftButton);
    else if (way == QStringLiteral("middle"))
        QTest::mousePress(f.lblColor, Qt::MiddleButton);
    else if (way == QStringLiteral("menu"))
        f.mnuFormatFontColor->trigger();
    else
        copy.enterLine(way);

    // One entry proves that the dialog opened once, and its value that it started from the current
    // colour, the 255 of the settings file.
    QCOMPARE(copy.dialogs.colorPresets, std::vector<OleColor>{Red});
    QCOMPARE(copy.p().LocalColor, Green);
    QCOMPARE(f.lblColor->BackColor(), Green);
    QCOMPARE(f.rtbCommands->SelColor(), Green);
    // Green is 0x00FF00, which is stored as the decimal 65280.
    QCOMPARE(fontLocal(copy, QStringLiteral("Forecolor")), QStringLiteral("65280"));
}

// The dialog records a preset whenever it is opened, so an empty list shows that it was not.
void TypingFormatTest::rightButtonOnTheSwatchOpensNothing() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();

    QTest::mousePress(copy.f().lblColor, Qt::RightButton);

    QVERIFY(copy.dialogs.colorPresets.empty());
}

void TypingFormatTest::cancelledColourChangesNothing() {
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("[FontLocal]\nForecolor=255\n")));
    copy.start();
    // An empty optional stands for a dialog closed with Cancel.
    copy.dialogs.color(std::nullopt);
    const QString before = copy.settingsText();

    QTest::mousePress(copy.f().lblColor, Qt::LeftButton);

    QCOMPARE(copy.p().LocalColor, Red);
    QCOMPARE(copy.settingsText(), before);
    // Cancelling is a normal outcome and must not be reported as an error.
    QCOMPARE(copy.prompter.records().size(), std::size_t(0));
}

void TypingFormatTest::fontDialog_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("menu item") << "menu";
    QTest::newRow("English command") << "/FONT";
    QTest::newRow("Greek command") << "/γραμματοσειρά";
}

// Checks both directions of the font dialog: the current format goes in as its preset, and the
// chosen one comes out to the fields, the settings and the command box.
void TypingFormatTest::fontDialog() {
    QFETCH(QString, way);
    TestCopy copy(TestCopy::quietSettings(QStringLiteral(
        "[FontLocal]\nName=Arial\nBold=False\nItalic=True\nStrikethrough=False\nUnderline=False\n"
        "Forecolor=255\nSize=10.3\n")));
    copy.start();
    // The choice differs from the stored format in every member, so a value that is not taken over
    // cannot go unnoticed.
    FontChoice chosen{QStringLiteral("Courier New"), 9.3, true, false, true, true, Green};
    copy.dialogs.font(chosen);

    if (way == QStringLiteral("menu"))
        copy.f().mnuFormatFontSettings->trigger();
    else
        copy.enterLine(way);

    // Sizes pass through single precision. The 10.3 of the file becomes 10.3f, about 10.30000019
    // once widened to double, and comparing with a plain 10.3 would fail.
    const FontChoice preset{QStringLiteral("Arial"), double(10.3f), false, true, false, false, Red};
    QCOMPARE(copy.dialogs.fontPresets.size(), std::size_t(1));
    QVERIFY(copy.dialogs.fontPresets.front() == preset);
    // The dialog is limited to sizes from 8 to 11.
    QCOMPARE(copy.dialogs.fontSizeLimits.front(), std::make_pair(8, 11));
    const Parlavox& p = copy.p();
    QCOMPARE(p.LocalFontName, QStringLiteral("Courier New"));
    QCOMPARE(p.LocalFontSize, double(9.3f));
    QVERIFY(p.LocalBold && !p.LocalItalic && p.LocalUnderline && p.LocalStrikethrough);
    QCOMPARE(p.LocalColor, Green);
    QCOMPARE(fontLocal(copy, QStringLiteral("Name")), QStringLiteral("Courier New"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Bold")), QStringLiteral("True"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Italic")), QStringLiteral("False"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Strikethrough")), QStringLiteral("True"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Underline")), QStringLiteral("True"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Forecolor")), QStringLiteral("65280"));
    // The stored text is converted back to a number, so the test does not depend on how many
    // digits are written, only on their giving 9.3f again.
    QCOMPARE(fontLocal(copy, QStringLiteral("Size"))->toDouble(), double(9.3f));
    // Strikethrough has no button to look at, so it is read from the command box.
    QCOMPARE(copy.f().rtbCommands->SelStrikeThru(), true);
    QVERIFY(copy.f().chkBold->Value());
}

// As with the colour, Cancel must leave the format and the settings file untouched.
void TypingFormatTest::cancelledFontDialogChangesNothing() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    copy.dialogs.font(std::nullopt);
    const QString before = copy.settingsText();
    const QString name = copy.p().LocalFontName;

    copy.f().mnuFormatFontSettings->trigger();

    QCOMPARE(copy.p().LocalFontName, name);
    QCOMPARE(copy.settingsText(), before);
}

// The way works as in colourSwatch_data(). The second column tells which box is meant, since
// "menu" appears once for each.
void TypingFormatTest::backColours_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("dialogue");

    QTest::newRow("commands, menu item") << "menu" << false;
    QTest::newRow("commands, English command") << "/COMMANDSBACKCOLOR" << false;
    QTest::newRow("commands, Greek command") << "/ΧΡΏΜΑΦΌΝΤΟΥΕΝΤΟΛΏΝ" << false;
    QTest::newRow("dialogue, menu item") << "menu" << true;
    QTest::newRow("dialogue, English command") << "/dialoguebackcolor" << true;
    QTest::newRow("dialogue, Greek command") << "/ΧΡΏΜΑΦΌΝΤΟΥΔΙΑΛΌΓΟΥ" << true;
}

void TypingFormatTest::backColours() {
    QFETCH(QString, way);
    QFETCH(bool, dialogue);
    // The dialogue box starts in a system colour, the command box in a plain one.
    TestCopy copy(TestCopy::quietSettings(
        QStringLiteral("[BackColor]\nDialogue=-2147483643\nCommands=16777215\n")));
    copy.start();
    FrmMain& f = copy.f();
    RichTextBox& box = dialogue ? *f.rtbData : *f.rtbCommands;
    // Read before the dialog opens, because the box has its new colour afterwards and the preset
    // could no longer be compared.
    const OleColor before = box.BackColor();
    const OleColor chosen = 0x00C0FFEE;
    copy.dialogs.color(chosen);

    if (way == QStringLiteral("menu"))
        (dialogue ? f.mnuFormatBackcolorDialogue : f.mnuFormatBackcolorCommands)->trigger();
    else
        copy.enterLine(way);

    // -2147483643 is 0x80000005 seen as a signed number, and 16777215 is 0x00FFFFFF. The system
    // colour must reach the dialog in this form, not resolved to a plain colour.
    QCOMPARE(before, dialogue ? OleColor(0x80000005) : OleColor(0x00FFFFFF));
    QCOMPARE(copy.dialogs.colorPresets, std::vector<OleColor>{before});
    QCOMPARE(box.BackColor(), chosen);
    // The chosen 0x00C0FFEE is stored as 12648430, under the key of the box that was changed.
    QCOMPARE(copy.setting(QStringLiteral("BackColor"),
                          dialogue ? QStringLiteral("Dialogue") : QStringLiteral("Commands")),
             QString::number(std::int32_t(chosen)));
}

// Moving the caret into formatted text makes that text's format the current one, with the same
// effect on fields, button, swatch and settings as choosing it by hand.
void TypingFormatTest::caretFollowsTheFormat() {
    TestCopy copy(TestCopy::quietSettings(QStringLiteral("[FontLocal]\nName=Arial\nSize=9\n")));
    copy.start();
    FrmMain& f = copy.f();
    CharFormat plain;
    plain.fontName = QStringLiteral("Arial");
    plain.size = 9;
    CharFormat strong = plain;
    strong.fontName = QStringLiteral("Courier New");
    strong.size = 11;
    strong.bold = true;
    strong.strikethrough = true;
    strong.color = Red;
    RichDocument text;
    text.paragraphs.append(RichParagraph{
        {TextRun{QStringLiteral("plain "), plain}, TextRun{QStringLiteral("strong"), strong}},
        plain});
    f.rtbCommands->setTextRTF(Rtf::write(text));

    // "plain " takes positions 0 to 5 and "strong" 6 to 11, so 9 lies inside the second run, away
    // from its edges.
    f.rtbCommands->setSelStart(9);

    const Parlavox& p = copy.p();
    QVERIFY(f.chkBold->Value());
    QVERIFY(p.LocalBold && p.LocalStrikethrough);
    QCOMPARE(p.LocalFontName, QStringLiteral("Courier New"));
    QCOMPARE(p.LocalFontSize, 11.0);
    QCOMPARE(p.LocalColor, Red);
    QCOMPARE(f.lblColor->BackColor(), Red);
    QCOMPARE(fontLocal(copy, QStringLiteral("Bold")), QStringLiteral("True"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Name")), QStringLiteral("Courier New"));
    // A whole size is stored without decimals, as "11" and not "11.0".
    QCOMPARE(fontLocal(copy, QStringLiteral("Size")), QStringLiteral("11"));

    // Position 2 is inside "plain ", so the format must follow back again. p is a reference, so
    // the checks below see the new values.
    f.rtbCommands->setSelStart(2);

    QVERIFY(!f.chkBold->Value());
    QCOMPARE(p.LocalFontName, QStringLiteral("Arial"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Bold")), QStringLiteral("False"));
    QCOMPARE(fontLocal(copy, QStringLiteral("Size")), QStringLiteral("9"));
}

// Only a bare caret moves the format. Selecting text must leave it alone, even where the text is
// formatted differently.
void TypingFormatTest::aSelectionDoesNotMoveTheFormat() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();
    CharFormat strong;
    strong.fontName = QStringLiteral("Courier New");
    strong.bold = true;
    RichDocument text;
    text.paragraphs.append(RichParagraph{{TextRun{QStringLiteral("strong"), strong}}, strong});
    f.rtbCommands->setTextRTF(Rtf::write(text));
    // Switches bold off while the text is bold, so that a selection which wrongly took over the
    // format would turn the button on again.
    f.chkBold->setValue(false);
    // Read after the text has been loaded, so that only selectAll() can be the cause of a
    // difference.
    const QString name = copy.p().LocalFontName;

    f.rtbCommands->selectAll();

    QVERIFY(!f.chkBold->Value());
    QCOMPARE(copy.p().LocalFontName, name);
}

// These tests need a QApplication for their widgets too, and the moc include for the class
// declared above.
QTEST_MAIN(TypingFormatTest)
#include "typing_format_test.moc"
