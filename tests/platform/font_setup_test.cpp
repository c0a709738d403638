// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/font_setup.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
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

// How much ink the text takes: the sum of the darkness of every pixel.
qint64 ink(const QFont& font, const QString& text) {
    QImage image(120, 30, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 20, text);
    painter.end();
    qint64 total = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            total += 255 - line[x];
    }
    return total;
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

    // Bold must look bold at the design size: some Tahoma clones draw both weights alike there.
    void boldIsDrawnBold_data() {
        QTest::addColumn<QString>("family");
        QTest::newRow("Tahoma") << QStringLiteral("Tahoma");
        QTest::newRow("Arial") << QStringLiteral("Arial");
    }

    void boldIsDrawnBold() {
        QFETCH(QString, family);
        QFont font(family);
        font.setPointSizeF(7.8);
        const qint64 regular = ink(font, QStringLiteral("Bold B"));
        font.setBold(true);
        const qint64 bold = ink(font, QStringLiteral("Bold B"));
        QVERIFY2(bold > regular * 6 / 5,
                 qPrintable(QStringLiteral("%1 against %2").arg(bold).arg(regular)));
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
