#include "platform/font_setup.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTest>
#include <QTextLayout>

namespace {

// Every letter of the Greek interface texts, accented ones included.
const QString GreekLetters =
    QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ ΆΈΉΊΌΎΏ αβγδεζηθικλμνξοπρσςτυφχψω "
                   "άέήίόύώϊϋΐΰ «»");

// How many characters of the text the font draws as the missing-glyph box.
int missingGlyphs(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes())
            missing += glyph == 0 ? 1 : 0;
    }
    return missing;
}

} // namespace

class FontSetupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        FontSetup::install();
        FontSetup::install(); // later calls do nothing
    }

    void theDesignFontsDrawEveryLetter_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Tahoma") << QStringLiteral("Tahoma") << false;
        QTest::newRow("Tahoma bold") << QStringLiteral("Tahoma") << true;
        QTest::newRow("Arial") << QStringLiteral("Arial") << false;
        QTest::newRow("Arial bold") << QStringLiteral("Arial") << true;
    }

    void theDesignFontsDrawEveryLetter() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFont font(family);
        font.setPointSizeF(7.8);
        font.setBold(bold);
        QCOMPARE(font.family(), family); // the name the program reports and stores
        QCOMPARE(missingGlyphs(font, QStringLiteral("Parlavox B I U 0123456789")), 0);
        QCOMPARE(missingGlyphs(font, GreekLetters), 0);
    }

    void wineTahomaIsUsedWhenInstalled() {
        if (!QFileInfo::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
            QSKIP("fonts-wine is not installed");
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Tahoma"))).family(), QStringLiteral("Tahoma"));
    }

    void arialIsItsMetricTwin() {
        if (!QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
            QSKIP("fonts-liberation is not installed");
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(),
                 QStringLiteral("Liberation Sans"));
    }
};

QTEST_MAIN(FontSetupTest)
#include "font_setup_test.moc"
