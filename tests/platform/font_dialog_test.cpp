// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/font_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

// Works a FontDialog without a user: a preset goes in through the constructor, child widgets found
// by object name are changed, accept is called, and choice, result and refusal are read back. This
// preset passes as it stands, with limits of 8 to 11 points, so a test changes only what it is
// about. The object names are part of the bargain, since findChild returns null for an unknown
// name and the result is used unchecked.
FontChoice installedPreset() {
    FontChoice preset;
    // On an empty list value(0) gives an empty name where first() would not be allowed.
    preset.name = QFontDatabase::families().value(0);
    preset.size = 10;
    preset.bold = true;
    preset.italic = true;
    // The one effect that is off, so a dialog that mixed up the flags would not give the preset
    // back.
    preset.underline = false;
    preset.strikethrough = true;
    // Three different bytes, so a swap of two color channels would show.
    preset.color = 0x00FF8000;
    return preset;
}

QComboBox& sizeBox(FontDialog& dialog) {
    return *dialog.findChild<QComboBox*>(QStringLiteral("size"));
}

// The title, labels, group titles and button captions, in the order of the dialog's children.
QStringList captionsOf(FontDialog& dialog) {
    QStringList captions{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Only labels that belong to a field count as captions; other text shown in a label stays
        // out of the comparison.
        if (label->buddy())
            captions << label->text();
    }
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        captions << group->title();
    // The check boxes are found here too, as QCheckBox derives from QAbstractButton.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        captions << button->text();
    return captions;
}

// Keeps the order of the list, which matters because a style is chosen by its index.
QStringList stylesOf(FontDialog& dialog) {
    const QComboBox& styles = *dialog.findChild<QComboBox*>(QStringLiteral("style"));
    QStringList offered;
    for (int i = 0; i < styles.count(); ++i)
        offered << styles.itemText(i);
    return offered;
}

} // namespace

class FontDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsThePreset();
    void offersTheSizesWithinTheLimits();
    void refusesSizesOutsideTheLimits_data();
    void refusesSizesOutsideTheLimits();
    void acceptsSizesWithinTheLimits_data();
    void acceptsSizesWithinTheLimits();
    void refusesAFontThatIsNotInstalled();
    void acceptsAFontDrawnThroughASubstitute();
    void takesTheChosenStyleAndEffects();
    void speaksTheLanguageItOpensIn_data();
    void speaksTheLanguageItOpensIn();
};

// A skip in initTestCase skips the whole class, so the tests can count on at least one family.
void FontDialogTest::initTestCase() {
    if (QFontDatabase::families().isEmpty())
        QSKIP("no font is installed");
}

void FontDialogTest::showsThePreset() {
    FontDialog dialog(installedPreset(), 8, 11, false);

    // Read without show or accept: the choice must equal the preset from the start, including
    // fields the user never touches.
    QVERIFY(dialog.choice() == installedPreset());
}

void FontDialogTest::offersTheSizesWithinTheLimits() {
    FontDialog dialog(installedPreset(), 8, 11, false);

    QStringList offered;
    for (int i = 0; i < sizeBox(dialog).count(); ++i)
        offered << sizeBox(dialog).itemText(i);
    // Both limits are themselves offered.
    QCOMPARE(offered, (QStringList{"8", "9", "10", "11"}));
}

void FontDialogTest::refusesSizesOutsideTheLimits_data() {
    QTest::addColumn<QString>("size");
    QTest::newRow("below") << "7";
    // Rounding before the check would turn 7.8 into 8 and let it through.
    QTest::newRow("just below") << "7.8";
    QTest::newRow("above") << "12";
    // Text that is no number gets the same refusal as a number out of range.
    QTest::newRow("a word") << "big";
    QTest::newRow("empty") << "";
}

void FontDialogTest::refusesSizesOutsideTheLimits() {
    QFETCH(QString, size);
    FontDialog dialog(installedPreset(), 8, 11, false);
    // A dialog never shown is invisible anyway, so only after show does isVisible tell whether
    // accept closed it.
    dialog.show();
    sizeBox(dialog).setEditText(size);

    dialog.accept();

    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.refusal(), QStringLiteral("Size must be between 8 and 11 points."));
}

void FontDialogTest::acceptsSizesWithinTheLimits_data() {
    QTest::addColumn<QString>("size");
    QTest::addColumn<double>("points");
    QTest::newRow("the smallest") << "8" << 8.0;
    QTest::newRow("the largest") << "11" << 11.0;
    // Not among the sizes offered, so what is typed counts and not only what is picked from the
    // list.
    QTest::newRow("a half size") << "9.5" << 9.5;
}

void FontDialogTest::acceptsSizesWithinTheLimits() {
    QFETCH(QString, size);
    QFETCH(double, points);
    FontDialog dialog(installedPreset(), 8, 11, false);
    dialog.show();
    sizeBox(dialog).setEditText(size);

    dialog.accept();

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice().size, points);
}

void FontDialogTest::refusesAFontThatIsNotInstalled() {
    FontChoice preset = installedPreset();
    preset.name = QStringLiteral("No Such Font Anywhere");
    FontDialog dialog(preset, 8, 11, false);
    dialog.show();

    dialog.accept();

    QVERIFY(dialog.isVisible());
    // Only the first sentence is compared; the message goes on after a line break.
    QVERIFY(dialog.refusal().startsWith(QStringLiteral("There is no font with that name.")));
    // The unknown name is kept as it was, not replaced by some installed font.
    QCOMPARE(dialog.choice().name, preset.name);
}

void FontDialogTest::acceptsAFontDrawnThroughASubstitute() {
    FontChoice preset = installedPreset();
    preset.name = QStringLiteral("Parlavox Design Face");
    // The substitution table belongs to the whole process and the entry is not taken out again, so
    // this name must differ from the one the refusal tests use.
    QFont::insertSubstitution(preset.name, installedPreset().name);
    FontDialog dialog(preset, 8, 11, false);
    dialog.show();

    dialog.accept();

    QCOMPARE(dialog.refusal(), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The choice carries the name asked for, not that of the font that stands in for it.
    QCOMPARE(dialog.choice().name, preset.name);
}

void FontDialogTest::takesTheChosenStyleAndEffects() {
    FontDialog dialog(installedPreset(), 8, 11, false);
    dialog.show();
    // Index 2 is Bold in the order Regular, Italic, Bold, Bold Italic. The preset is bold italic,
    // so this turns only italic off.
    dialog.findChild<QComboBox*>(QStringLiteral("style"))->setCurrentIndex(2);
    dialog.findChild<QCheckBox*>(QStringLiteral("strikethrough"))->setChecked(false);
    dialog.findChild<QCheckBox*>(QStringLiteral("underline"))->setChecked(true);
    // With a single family installed this falls back to the preset's own, and the test still
    // holds.
    const QString family = QFontDatabase::families().value(1, installedPreset().name);
    // Typed in capitals but expected below in the family's own spelling, so the match has to
    // ignore case.
    dialog.findChild<QFontComboBox*>(QStringLiteral("family"))->setEditText(family.toUpper());

    dialog.accept();

    const FontChoice chosen = dialog.choice();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(chosen.name, family);
    QVERIFY(chosen.bold);
    QVERIFY(!chosen.italic);
    QVERIFY(!chosen.strikethrough);
    QVERIFY(chosen.underline);
    // The color was not touched and must come through unchanged.
    QCOMPARE(chosen.color, OleColor(0x00FF8000));
}

void FontDialogTest::speaksTheLanguageItOpensIn_data() {
    QTest::addColumn<bool>("greek");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("styles");
    QTest::addColumn<QString>("noSuchFont");
    QTest::addColumn<QString>("sizeRange");
    // The & marks are part of the expected texts, since text() returns them. Each language has 11
    // captions, listed in no binding order.
    QTest::newRow("English") << false
                             << QStringList{"Font",      "&Font:", "Font st&yle:", "&Size:",
                                            "Effects",   "Sample", "Stri&keout",   "&Underline",
                                            "&Color...", "OK",     "Cancel"}
                             << QStringList{"Regular", "Italic", "Bold", "Bold Italic"}
                             << "There is no font with that name.\nChoose a font from the list "
                                "of fonts."
                             << "Size must be between 8 and 11 points.";
    QTest::newRow("Greek") << true << QStringList{"Γραμματοσειρά",
                                                  "&Γραμματοσειρά:",
                                                  "&Στυλ γραμματοσειράς:",
                                                  "&Μέγεθος:",
                                                  "Εφέ",
                                                  "Δείγμα",
                                                  "&Διακριτή διαγραφή",
                                                  "&Υπογράμμιση",
                                                  "&Χρώμα...",
                                                  "OK",
                                                  "Άκυρο"}
                           << QStringList{"Κανονική", "Πλάγια", "Έντονη", "Έντονη πλάγια"}
                           << "Δεν υπάρχει γραμματοσειρά με αυτό το όνομα.\nΕπιλέξτε μια "
                              "γραμματοσειρά από τον κατάλογο γραμματοσειρών."
                           << "Το μέγεθος πρέπει να είναι μεταξύ του 8 και του 11 στιγμών.";
}

void FontDialogTest::speaksTheLanguageItOpensIn() {
    QFETCH(bool, greek);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, styles);
    QFETCH(QString, noSuchFont);
    QFETCH(QString, sizeRange);
    FontChoice preset = installedPreset();
    // Starts with a bad name and a good size, so the first accept can only fail over the font.
    preset.name = QStringLiteral("No Such Font Anywhere");
    FontDialog dialog(preset, 8, 11, greek);
    dialog.show();

    QStringList shown = captionsOf(dialog);
    // Both lists are sorted, so the layout may change without breaking the test; a missing, extra
    // or untranslated caption still shows.
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
    QCOMPARE(stylesOf(dialog), styles);
    dialog.accept();
    QCOMPARE(dialog.refusal(), noSuchFont);
    // Now the name is good and 12 lies above the limit of 11, so the second refusal must replace
    // the first.
    dialog.findChild<QFontComboBox*>(QStringLiteral("family"))->setEditText(installedPreset().name);
    sizeBox(dialog).setEditText(QStringLiteral("12"));
    dialog.accept();
    QCOMPARE(dialog.refusal(), sizeRange);
}

QTEST_MAIN(FontDialogTest)
#include "font_dialog_test.moc"
