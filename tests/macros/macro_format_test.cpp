// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "macros/macro_format.h"

#include "core/parlavox.h"
#include "macro_editor_fixture.h"
#include "macros/frm_macros.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "test_copy.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

namespace {

using Answer = Prompt::Answer;

// The prompts break their lines with this pair, so the expected texts are joined with it.
const QString crlf = QStringLiteral("\r\n");

// A typing format unlike the box's own, so that every field shows where it came from.
QString typingFormatSettings() {
    // Forecolor 255 is 0x0000FF, which the helpers below print as "ff".
    return TestCopy::quietSettings(
        QStringLiteral("[FontLocal]\nName=Courier New\nBold=True\nItalic=False\n"
                       "Strikethrough=True\nUnderline=True\nForecolor=255\nSize=10\n"));
}

// The seven attributes of the box's selection, or of its caret; "mixed" where they differ.
QStringList formatOf(const RichTextBox& box) {
    // An empty optional means the selection holds both values, which must stay distinct from a
    // plain "off".
    auto flag = [](std::optional<bool> value) {
        return value ? QString(*value ? "on" : "off") : QString("mixed");
    };
    const std::optional<OleColor> color = box.SelColor();
    const std::optional<double> size = box.SelFontSize();
    // The order is shared with macroFormatOf: name, bold, italic, strikethrough, underline,
    // colour, size. Tests compare the two lists whole and also pick items by index, such as [5]
    // for the colour, so a change of order has to be made in both helpers and in those tests.
    return {box.SelFontName().value_or("mixed"),
            flag(box.SelBold()),
            flag(box.SelItalic()),
            flag(box.SelStrikeThru()),
            flag(box.SelUnderline()),
            color ? QString::number(*color, 16) : QString("mixed"),
            size ? QString::number(*size) : QString("mixed")};
}

QStringList macroFormatOf(const Parlavox& p) {
    auto flag = [](bool value) { return QString(value ? "on" : "off"); };
    return {p.MacroFontName,
            flag(p.MacroBold),
            flag(p.MacroItalic),
            flag(p.MacroStrikethru),
            flag(p.MacroUnderline),
            QString::number(p.MacroColor, 16),
            QString::number(p.MacroFontSize)};
}

// Bold, italic and underline, in that order. Strikethrough has no entry, so these indexes differ
// from those of the seven-item lists.
QStringList togglesOf(const FrmMacros& f) {
    auto flag = [](const ToggleButton* toggle) { return QString(toggle->Value() ? "on" : "off"); };
    return {flag(f.chkBold), flag(f.chkItalics), flag(f.chkUnderlined)};
}

// The editor over a copy with a typing format of its own.
class Editor : public MacroEditorFixture {
public:
    explicit Editor(const QString& settings = typingFormatSettings())
        : MacroEditorFixture(settings) {}

    // Adds a macro in the editor and leaves it being added, the box holding the focus.
    void startAdding(const QString& name = QStringLiteral("new")) {
        // The name is queued before the click because the prompt is answered while click() is
        // still running. It leaves a record in the prompter, which tests that examine the records
        // clear first.
        copy.prompter.type(name);
        editor->cmdAdd->click();
    }

    // Opens the macro for editing, the caret at the end.
    void startEditing(const QString& name) {
        QListWidget& list = *editor->lstMacroNames;
        // value(0) yields a null item when no name matches, where indexing an empty list would
        // read out of range.
        list.setCurrentItem(list.findItems(name, Qt::MatchExactly).value(0));
        editor->cmdEdit->click();
    }
};

// The start goes first: tests use setSelStart alone to get a bare caret, so a length set before it
// would be lost.
void select(RichTextBox& box, int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

// Drives the macro editor through its widgets and checks that one typing format agrees in three
// places: the Macro fields of Parlavox, the toggles and colour swatch, and the text in the box.
// Most tests open the editor, queue answers for the prompts or dialogs to come, send a key or
// click, and compare the results of macroFormatOf, togglesOf and formatOf. Answers have to be
// queued before the action that asks for them; allAnswered then shows that they were used.
class MacroFormatTest : public QObject {
    Q_OBJECT

private slots:
    void openingShowsTypingFormat();
    void toggleOnSelectionAppliesAllSeven();
    void caretFollowsFormat();
    void shortcutsFlipToggles_data();
    void shortcutsFlipToggles();
    void enterDoesNothing();
    void keysDiscarded_data();
    void keysDiscarded();
    void fontSizePrompt_data();
    void fontSizePrompt();
    void fontSizePromptInGreek();
    void swatch_data();
    void swatch();
    void rightClickOnSwatchOnlyShowsHelp();
    void cancelledFontDialogChangesNothing();
    void fontDialogSetsEveryField();
};

void MacroFormatTest::openingShowsTypingFormat() {
    Editor e;
    FrmMacros& f = e.open();
    const QStringList typing{"Courier New", "on", "off", "on", "on", "ff", "10"};

    QCOMPARE(macroFormatOf(e.copy.p()), typing);
    QCOMPARE(togglesOf(f), QStringList({"on", "off", "on"}));
    QCOMPARE(f.lblColour->BackColor(), 0x0000FFu);
    QCOMPARE(f.rtbMacroText->fontCharset(), 161);

    e.startAdding();
    QTest::keyClicks(f.rtbMacroText, "abc");
    // The letters were typed, not loaded, so their format can only come from the typing format.
    // Selecting them makes formatOf read the characters instead of the caret.
    select(*f.rtbMacroText, 0, 3);
    QCOMPARE(formatOf(*f.rtbMacroText), typing);
}

// A toggle clicked over a selection writes all seven attributes from the Macro fields, not just
// its own. The fields are made to differ from the text beforehand, so each attribute that arrives
// can be seen.
void MacroFormatTest::toggleOnSelectionAppliesAllSeven() {
    Editor e(TestCopy::quietSettings());
    // A separate box writes the macro file before the editor opens, so that startEditing can find
    // it in the list.
    RichTextBox writer;
    writer.setText("one two three");
    writer.SaveFile(e.path("plain"), RichTextBox::FileType::RichText);
    FrmMacros& f = e.open();
    e.startEditing("plain");
    RichTextBox& box = *f.rtbMacroText;
    select(box, 4, 3);
    // The comma expression selects "one" and then reads its format, which is compared again at the
    // end to show that text beside the selection stays as it was.
    const QStringList outside = (select(box, 0, 3), formatOf(box));
    select(box, 4, 3);
    Parlavox& p = e.copy.p();
    // These are set after the last select, because a moving caret copies the format it stands in
    // into the same fields. MacroBold is left out, as the click is to turn it on.
    p.MacroFontName = "Courier New";
    p.MacroItalic = true;
    p.MacroStrikethru = true;
    p.MacroUnderline = true;
    p.MacroColor = 0x00FF0000;
    p.MacroFontSize = 11;
    const QStringList toggles = togglesOf(f);

    f.chkBold->click();

    QCOMPARE(formatOf(box), QStringList({"Courier New", "on", "on", "on", "on", "ff0000", "11"}));
    QCOMPARE(box.SelText(), "two");
    QCOMPARE(f.chkBold->Value(), true);
    // mid(1) drops bold. The italic and underline toggles keep their old state although their
    // fields are now true: setting a field directly does not touch its control, and neither does
    // clicking another toggle.
    QCOMPARE(togglesOf(f).mid(1), toggles.mid(1));
    select(box, 0, 3);
    QCOMPARE(formatOf(box), outside);
}

// A bare caret carries the format at its place into the fields and controls, while a range does
// not. The macro has two formats, "black " in the box's own and "red" in another, and the caret
// moves from the second into the first.
void MacroFormatTest::caretFollowsFormat() {
    Editor e(TestCopy::quietSettings());
    RichTextBox writer;
    writer.setText("black red");
    // In "black red" the word "red" starts at 6 and is 3 long.
    select(writer, 6, 3);
    writer.setSelColor(0x0000FF);
    writer.setSelFontSize(11);
    writer.setSelBold(true);
    writer.setSelFontName("Courier New");
    writer.SaveFile(e.path("two"), RichTextBox::FileType::RichText);
    FrmMacros& f = e.open();
    RichTextBox& box = *f.rtbMacroText;
    Parlavox& p = e.copy.p();

    e.startEditing("two");
    // Editing starts with the caret at the end, right behind "red", so that format is already in
    // the fields before the test moves anything.
    QCOMPARE(p.MacroColor, 0x0000FFu);
    QCOMPARE(p.MacroFontSize, 11.0);
    QCOMPARE(p.MacroFontName, "Courier New");
    QCOMPARE(togglesOf(f), QStringList({"on", "off", "off"}));
    QCOMPARE(f.lblColour->BackColor(), 0x0000FFu);

    box.setSelStart(2);
    // Kept as the state that the range below must leave unchanged; item 1 is bold.
    const QStringList black = macroFormatOf(p);
    QCOMPARE(black[1], "off");
    QVERIFY(p.MacroColor != 0x0000FFu);
    QVERIFY(p.MacroFontSize != 11.0);
    QCOMPARE(togglesOf(f), QStringList({"off", "off", "off"}));
    QCOMPARE(f.lblColour->BackColor(), p.MacroColor);

    // A range, even one all in the other format, leaves the controls alone.
    select(box, 6, 3);
    // Proves that the range really covers the red text. On the way select puts a bare caret at 6,
    // behind the space, which still has the first format, so that step leaves the fields as they
    // are too.
    QCOMPARE(formatOf(box)[5], "ff");
    QCOMPARE(macroFormatOf(p), black);
    QCOMPARE(togglesOf(f), QStringList({"off", "off", "off"}));
    QCOMPARE(f.lblColour->BackColor(), p.MacroColor);
}

void MacroFormatTest::shortcutsFlipToggles_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("toggle"); // 0 B, 1 I, 2 U

    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 1;
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << int(Qt::ControlModifier) << 2;
}

void MacroFormatTest::shortcutsFlipToggles() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, toggle);
    Editor e(TestCopy::quietSettings());
    FrmMacros& f = e.open();
    e.startAdding();
    RichTextBox& box = *f.rtbMacroText;
    QTest::keyClicks(&box, "a");
    const QStringList before = togglesOf(f);
    // Turns a toggle index into a place in the seven-item list: bold 0 becomes 1, italic 1 becomes
    // 2, and underline 2 becomes 4, because strikethrough sits at 3.
    const int attribute = 1 + (toggle == 2 ? 3 : toggle); // bold, italic, underline
    auto pressShortcut = [&] {
        QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    };

    pressShortcut();

    QStringList flipped = before;
    // Worked out from the state before, so the test holds whichever way the toggle starts.
    flipped[toggle] = before[toggle] == "on" ? "off" : "on";
    QCOMPARE(togglesOf(f), flipped);
    QCOMPARE(macroFormatOf(e.copy.p())[attribute], flipped[toggle]);
    QVERIFY(box.hasFocus());
    // A further letter shows two things: the shortcut left no character of its own, as the text is
    // "ab", and the flipped attribute applies to what is typed next, the "b" at position 1.
    QTest::keyClicks(&box, "b");
    QCOMPARE(box.Text(), "ab");
    select(box, 1, 1);
    QCOMPARE(formatOf(box)[attribute], flipped[toggle]);

    // Back to a bare caret behind "b", whose format has the flipped attribute, so the second press
    // returns to the first state.
    box.setSelStart(2);
    pressShortcut();
    QCOMPARE(togglesOf(f), before);
    QCOMPARE(box.Text(), "ab");
}

void MacroFormatTest::enterDoesNothing() {
    Editor e;
    FrmMacros& f = e.open();
    e.startAdding();
    RichTextBox& box = *f.rtbMacroText;
    QTest::keyClicks(&box, "ab");

    // Return, Ctrl+Return and the keypad's Enter are different key events in Qt, so each is tried.
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(box.Text(), "ab");
    QCOMPARE(box.document()->blockCount(), 1);
    // Enter must not press a button that would end the adding either.
    QCOMPARE(f.state(), FrmMacros::State::Adding);
    QVERIFY(box.hasFocus());
}

void MacroFormatTest::keysDiscarded_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer"); // what the dialog or prompt answers
    QTest::addColumn<int>("passed");     // the key that reaches the box, 0: discarded

    // The codes are control characters: Ctrl with a letter gives its place in the alphabet, so B
    // is 2, F is 6 and U is 21, while Enter is 13.
    QTest::newRow("Enter") << 13 << "" << 0;
    QTest::newRow("Ctrl+Enter") << 10 << "" << 0;
    QTest::newRow("Ctrl+B") << 2 << "" << 0;
    QTest::newRow("Ctrl+I") << 9 << "" << 0;
    QTest::newRow("Ctrl+U") << 21 << "" << 0;
    QTest::newRow("Ctrl+K, cancelled") << 11 << "cancel" << 0;
    QTest::newRow("Ctrl+S, cancelled") << 19 << "cancel" << 0;
    // The outcome of the dialog decides here: cancelled, the code stays 6 and goes on to the box;
    // completed, it becomes 0. Ctrl+K and Ctrl+S are discarded even when cancelled.
    QTest::newRow("Ctrl+F, cancelled") << 6 << "cancel" << 6;
    QTest::newRow("Ctrl+F, completed") << 6 << "ok" << 0;
    QTest::newRow("a letter") << int('a') << "" << int('a');
    QTest::newRow("Escape") << 27 << "" << 27;
}

void MacroFormatTest::keysDiscarded() {
    QFETCH(int, key);
    QFETCH(QString, answer);
    QFETCH(int, passed);
    Editor e;
    FrmMacros& f = e.open();
    e.startAdding();
    // Only the keys that open something get an answer queued: 11 the colour dialog, 19 the size
    // prompt, 6 the font dialog. For the prompt an empty text means cancel.
    if (key == 11)
        e.copy.dialogs.color(std::nullopt);
    if (key == 19)
        e.copy.prompter.type("");
    if (key == 6)
        e.copy.dialogs.font(answer == "ok" ? std::optional<FontChoice>(FontChoice{
                                                 "Tahoma", 9, false, false, false, false, 0})
                                           : std::nullopt);

    int keyAscii = key;
    // The code is passed by reference and comes back as 0 when the key is to be discarded. Calling
    // the handler directly lets the test read that value.
    MacroTextKeyPress(e.copy.p(), f, keyAscii);

    QCOMPARE(keyAscii, passed);
    QVERIFY(e.copy.dialogs.allAnswered());
    QVERIFY(e.copy.prompter.allAnswered());
}

void MacroFormatTest::fontSizePrompt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    // The limits are 8 and 11, both accepted below; 7 and 12 are the nearest whole numbers outside
    // them.
    QTest::newRow("12") << "12" << false;
    QTest::newRow("7") << "7" << false;
    // This and " 9" have values within the limits and are still refused, so the typed text counts
    // and not just its value.
    QTest::newRow("9.5") << "9.5" << false;
    QTest::newRow("a number after a space") << " 9" << false;
    QTest::newRow("a word") << "nine" << false;
    QTest::newRow("11") << "11" << true;
    QTest::newRow("8") << "8" << true;
    // Not accepted, yet not refused either: an empty entry cancels without a message.
    QTest::newRow("empty") << "" << false;
}

void MacroFormatTest::fontSizePrompt() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Editor e;
    FrmMacros& f = e.open();
    e.startAdding();
    RichTextBox& box = *f.rtbMacroText;
    ScriptedPrompter& prompter = e.copy.prompter;
    // Adding the macro already recorded its name prompt, which would spoil the count below.
    prompter.clear();
    const bool refused = !accepted && !typed.isEmpty();
    prompter.type(typed);
    // A refusal shows a message and asks again, so the script needs an Ok for the message and an
    // empty entry to leave the second prompt.
    if (refused) {
        prompter.answer(Answer::Ok);
        prompter.type("");
    }

    QTest::keyClick(&box, Qt::Key_S, Qt::ControlModifier);

    QVERIFY(prompter.allAnswered());
    const std::vector<ScriptedPrompter::Record>& records = prompter.records();
    // A refused entry gives prompt, message and prompt again; an accepted or empty one gives the
    // first prompt alone.
    QCOMPARE(records.size(), refused ? 3u : 1u);
    const ScriptedPrompter::Record& ask = records.front();
    QCOMPARE(ask.kind, ScriptedPrompter::Record::Kind::Input);
    QCOMPARE(ask.title, "Font size definition");
    QCOMPARE(ask.text, "Type the font size." + crlf + crlf +
                           "You may type a number between 8 and 11 inclusive.");
    QCOMPARE(ask.defaultAnswer, "10");
    if (refused) {
        QCOMPARE(records[1].text, "The font size must be between 8 and 11 inclusive.");
        QCOMPARE(records[1].title, "Font size definition");
        QCOMPARE(records[1].buttons, Prompt::Buttons::Ok);
        QCOMPARE(records[1].icon, Prompt::Icon::Information);
        // The second prompt offers the current size again, not the refused entry.
        QCOMPARE(records[2].defaultAnswer, "10");
    }
    // Typing "11" gives 11, while "12" or an empty entry leaves the 10 from the settings.
    const double size = accepted ? typed.toDouble() : 10.0;
    QCOMPARE(e.copy.p().MacroFontSize, size);
    QTest::keyClicks(&box, "x");
    QCOMPARE(box.Text(), "x");
    select(box, 0, 1);
    QCOMPARE(box.SelFontSize(), size);
    QVERIFY(box.hasFocus());
}

void MacroFormatTest::fontSizePromptInGreek() {
    QString settings = typingFormatSettings();
    // This relies on the quiet settings holding "Language=0": replace changes nothing when the
    // text is not found, and the prompts would then not be in Greek.
    settings.replace("Language=0", "Language=1");
    Editor e(settings);
    FrmMacros& f = e.open();
    e.startAdding();
    e.copy.prompter.clear();
    e.copy.prompter.type("12");
    e.copy.prompter.answer(Answer::Ok);
    e.copy.prompter.type("");

    QTest::keyClick(f.rtbMacroText, Qt::Key_S, Qt::ControlModifier);

    const std::vector<ScriptedPrompter::Record>& records = e.copy.prompter.records();
    QCOMPARE(records.size(), 3u);
    QCOMPARE(records[0].title, "Ορισμός μεγέθους γραμματοσειράς");
    QCOMPARE(records[0].text, "Πληκτρολογήστε το μέγεθος που θέλετε να έχει η γραμματοσειρά." +
                                  crlf + crlf +
                                  "Μπορείτε να πληκτρολογήσετε έναν αριθμό από το 8 μέχρι και "
                                  "το 11.");
    QCOMPARE(records[1].text,
             "Το μέγεθος της γραμματοσειράς πρέπει να είναι μεταξύ του 8 και του 11.");
}

void MacroFormatTest::swatch_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("chosen");

    QTest::newRow("left click") << "left" << true;
    QTest::newRow("middle click") << "middle" << true;
    QTest::newRow("Ctrl+K") << "ctrl+k" << true;
    QTest::newRow("left click, cancelled") << "left" << false;
    QTest::newRow("Ctrl+K, cancelled") << "ctrl+k" << false;
}

void MacroFormatTest::swatch() {
    QFETCH(QString, how);
    QFETCH(bool, chosen);
    Editor e;
    FrmMacros& f = e.open();
    e.startAdding();
    RichTextBox& box = *f.rtbMacroText;
    const OleColor green = 0x00FF00;
    // An empty optional makes the scripted dialog answer as if cancelled.
    e.copy.dialogs.color(chosen ? std::optional<OleColor>(green) : std::nullopt);

    if (how == "ctrl+k")
        QTest::keyClick(&box, Qt::Key_K, Qt::ControlModifier);
    else
        QTest::mouseClick(f.lblColour, how == "left" ? Qt::LeftButton : Qt::MiddleButton);

    QVERIFY(e.copy.dialogs.allAnswered());
    // One entry means the dialog opened once, and its value is the colour in force, 255 from the
    // settings.
    QCOMPARE(e.copy.dialogs.colorPresets, std::vector<OleColor>{0x0000FF});
    const OleColor expected = chosen ? green : 0x0000FF;
    QCOMPARE(e.copy.p().MacroColor, expected);
    QCOMPARE(f.lblColour->BackColor(), expected);
    // After a cancelled click on the swatch the test makes no claim about the focus; in the other
    // rows it has to be in the box.
    if (chosen || how == "ctrl+k")
        QVERIFY(box.hasFocus());
    QTest::keyClicks(&box, "x");
    QCOMPARE(box.Text(), "x");
    select(box, 0, 1);
    QCOMPARE(box.SelColor(), expected);
}

void MacroFormatTest::rightClickOnSwatchOnlyShowsHelp() {
    Editor e;
    FrmMacros& f = e.open();

    QTest::mouseClick(f.lblColour, Qt::RightButton);

    // No colour answer is queued; the empty list shows that the right button never opened the
    // dialog.
    QVERIFY(e.copy.dialogs.colorPresets.empty());
    QCOMPARE(e.copy.help.shown.size(), 1u);
    QCOMPARE(e.copy.help.shown.front().topic, 20110);
    QCOMPARE(e.copy.p().MacroColor, 0x0000FFu);
}

void MacroFormatTest::cancelledFontDialogChangesNothing() {
    Editor e;
    FrmMacros& f = e.open();
    e.startAdding();
    RichTextBox& box = *f.rtbMacroText;
    QTest::keyClicks(&box, "abc");
    // With a range selected, a format applied in spite of the cancel would change the RTF as well
    // as the fields.
    select(box, 1, 1);
    const QStringList format = macroFormatOf(e.copy.p());
    const QString rtf = box.TextRTF();
    const QStringList toggles = togglesOf(f);
    e.copy.prompter.clear();
    e.copy.dialogs.font(std::nullopt);

    QTest::keyClick(&box, Qt::Key_F, Qt::ControlModifier);

    QVERIFY(e.copy.dialogs.allAnswered());
    // Shows that the dialog did open, so the unchanged state comes from the cancel and not from a
    // key without effect.
    QCOMPARE(e.copy.dialogs.fontPresets.size(), 1u);
    QCOMPARE(macroFormatOf(e.copy.p()), format);
    QCOMPARE(box.TextRTF(), rtf);
    QCOMPARE(togglesOf(f), toggles);
    QVERIFY(e.copy.prompter.records().empty());
}

void MacroFormatTest::fontDialogSetsEveryField() {
    QString settings = typingFormatSettings();
    // 7.8 lies below the size prompt's lower limit of 8, yet it has to reach the dialog unchanged
    // by that limit.
    settings.replace("Size=10", "Size=7.8");
    Editor e(settings);
    FrmMacros& f = e.open();
    e.startAdding();
    RichTextBox& box = *f.rtbMacroText;
    FontChoice choice;
    choice.name = "DejaVu Sans";
    // The size prompt refuses a fraction such as 9.5, but a size from the dialog is taken as
    // given.
    choice.size = 10.5;
    choice.bold = false;
    choice.italic = true;
    choice.underline = false;
    choice.strikethrough = false;
    choice.color = 0x00123456;
    e.copy.dialogs.font(choice);

    QTest::keyClick(&box, Qt::Key_F, Qt::ControlModifier);

    QCOMPARE(e.copy.dialogs.fontPresets.size(), 1u);
    const FontChoice& preset = e.copy.dialogs.fontPresets.front();
    QCOMPARE(preset.name, "Courier New");
    // The size passes through single precision on its way. 7.8 has no exact binary form, so the
    // float widened to double is about 7.80000019 and would not equal a plain 7.8.
    QCOMPARE(preset.size, double(float(7.8)));
    QVERIFY(preset.bold && !preset.italic && preset.strikethrough && preset.underline);
    QCOMPARE(preset.color, 0x0000FFu);
    const QStringList chosen{"DejaVu Sans", "off", "on", "off", "off", "123456", "10.5"};
    QCOMPARE(macroFormatOf(e.copy.p()), chosen);
    QCOMPARE(togglesOf(f), QStringList({"off", "on", "off"}));
    QCOMPARE(f.lblColour->BackColor(), 0x00123456u);
    QVERIFY(box.hasFocus());
    QTest::keyClicks(&box, "x");
    QCOMPARE(box.Text(), "x");
    select(box, 0, 1);
    // The same list was compared with the fields above; here it is read from a typed letter, so
    // the choice reaches new text as well.
    QCOMPARE(formatOf(box), chosen);
}

QTEST_MAIN(MacroFormatTest)
#include "macro_format_test.moc"
