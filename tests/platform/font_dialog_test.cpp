#include "platform/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QTest>

namespace {

FontChoice installedPreset() {
    FontChoice preset;
    preset.name = QFontDatabase::families().value(0);
    preset.size = 10;
    preset.bold = true;
    preset.italic = true;
    preset.underline = false;
    preset.strikethrough = true;
    preset.color = 0x00FF8000;
    return preset;
}

QComboBox& sizeBox(FontDialog& dialog) {
    return *dialog.findChild<QComboBox*>(QStringLiteral("size"));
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
};

void FontDialogTest::initTestCase() {
    if (QFontDatabase::families().isEmpty())
        QSKIP("no font is installed");
}

void FontDialogTest::showsThePreset() {
    FontDialog dialog(installedPreset(), 8, 11);

    QVERIFY(dialog.choice() == installedPreset());
}

void FontDialogTest::offersTheSizesWithinTheLimits() {
    FontDialog dialog(installedPreset(), 8, 11);

    QStringList offered;
    for (int i = 0; i < sizeBox(dialog).count(); ++i)
        offered << sizeBox(dialog).itemText(i);
    QCOMPARE(offered, (QStringList{"8", "9", "10", "11"}));
}

void FontDialogTest::refusesSizesOutsideTheLimits_data() {
    QTest::addColumn<QString>("size");
    QTest::newRow("below") << "7";
    QTest::newRow("just below") << "7.8";
    QTest::newRow("above") << "12";
    QTest::newRow("a word") << "big";
    QTest::newRow("empty") << "";
}

void FontDialogTest::refusesSizesOutsideTheLimits() {
    QFETCH(QString, size);
    FontDialog dialog(installedPreset(), 8, 11);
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
    QTest::newRow("a half size") << "9.5" << 9.5;
}

void FontDialogTest::acceptsSizesWithinTheLimits() {
    QFETCH(QString, size);
    QFETCH(double, points);
    FontDialog dialog(installedPreset(), 8, 11);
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
    FontDialog dialog(preset, 8, 11);
    dialog.show();

    dialog.accept();

    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.refusal().startsWith(QStringLiteral("There is no font with that name.")));
    QCOMPARE(dialog.choice().name, preset.name);
}

void FontDialogTest::acceptsAFontDrawnThroughASubstitute() {
    FontChoice preset = installedPreset();
    preset.name = QStringLiteral("Parlavox Design Face");
    QFont::insertSubstitution(preset.name, installedPreset().name);
    FontDialog dialog(preset, 8, 11);
    dialog.show();

    dialog.accept();

    QCOMPARE(dialog.refusal(), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.choice().name, preset.name);
}

void FontDialogTest::takesTheChosenStyleAndEffects() {
    FontDialog dialog(installedPreset(), 8, 11);
    dialog.show();
    dialog.findChild<QComboBox*>(QStringLiteral("style"))->setCurrentIndex(2);
    dialog.findChild<QCheckBox*>(QStringLiteral("strikethrough"))->setChecked(false);
    dialog.findChild<QCheckBox*>(QStringLiteral("underline"))->setChecked(true);
    const QString family = QFontDatabase::families().value(1, installedPreset().name);
    dialog.findChild<QFontComboBox*>(QStringLiteral("family"))->setEditText(family.toUpper());

    dialog.accept();

    const FontChoice chosen = dialog.choice();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(chosen.name, family);
    QVERIFY(chosen.bold);
    QVERIFY(!chosen.italic);
    QVERIFY(!chosen.strikethrough);
    QVERIFY(chosen.underline);
    QCOMPARE(chosen.color, OleColor(0x00FF8000));
}

QTEST_MAIN(FontDialogTest)
#include "font_dialog_test.moc"
