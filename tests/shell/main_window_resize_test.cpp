// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/label.h"
#include "platform/proportional_resizer.h"
#include "platform/shape.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "shell/main_window_design.h"
#include "test_copy.h"
#include "window_pixels.h"

#include <QTest>

#include <map>

// Doubles the client area of a running main window and checks that its contents grow in
// proportion. One test records geometry and font size at the design size and compares them with
// the values after the resize; the other, run once per row of factors, compares the painted part
// of the emblem before and after. Each run starts its own TestCopy and measures only after the
// window is exposed. A resize is asked of the whole window but awaited on the client widget,
// because that is the size the expected values rest on.
class MainWindowResizeTest : public QObject {
    Q_OBJECT

private slots:
    void everyElementKeepsItsRelativePlaceSizeAndFont();
    void theEmblemKeepsItsShape_data();
    void theEmblemKeepsItsShape();
};

namespace {

// The part of the widget where something other than its background (its corner) is painted.
QRect drawnArea(QWidget& widget) {
    const QImage image = painted(widget);
    // The corner pixel must be background for this to work; a widget of one flat colour gives an
    // empty rectangle.
    const QRgb background = image.pixel(0, 0);
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Uniting single pixels yields their bounding box: pixels at (3, 5) and (7, 6) give a
            // box at (3, 5), 5 wide and 2 high.
            if (image.pixel(x, y) != background)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

void MainWindowResizeTest::everyElementKeepsItsRelativePlaceSizeAndFont() {
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QWidget* client = f.centralWidget();
    const QSize design(f.twipsToPixels(MainWindowDesign::ClientWidth),
                       f.twipsToPixels(MainWindowDesign::ClientHeight));
    QCOMPARE(f.freeSizer1->designSize(), design);
    QTRY_COMPARE(client->size(), design);

    struct Before {
        QRect geometry;
        double points;
    };
    std::map<QString, Before> before;
    for (const MainWindowDesign::Element& element : MainWindowDesign::elements()) {
        const auto* widget = client->findChild<QWidget*>(QLatin1String(element.name));
        QVERIFY(widget);
        before[QLatin1String(element.name)] = {widget->geometry(), widget->font().pointSizeF()};
        // At the design size the resizer leaves the design alone.
        if (QLatin1String(element.name) != QLatin1String("lblCopyright"))
            QCOMPARE(widget->geometry(),
                     QRect(f.twipsToPixels(element.left), f.twipsToPixels(element.top),
                           f.twipsToPixels(element.width), f.twipsToPixels(element.height)));
    }
    QCOMPARE(before.at(QStringLiteral("lblStatus")).points, 7.8);

    // The window is larger than its client area by the menu bar, so adding the client size doubles
    // the client, where doubling the window would overshoot.
    f.resize(f.size() + client->size());
    QTRY_COMPARE(client->size(), design * 2);
    for (const auto& [name, was] : before) {
        const auto* widget = client->findChild<QWidget*>(name);
        const QRect now = widget->geometry();
        const QRect expected(was.geometry.topLeft() * 2, was.geometry.size() * 2);
        // One pixel of difference is allowed for rounding to whole pixels.
        QVERIFY2(std::abs(now.left() - expected.left()) <= 1 &&
                     std::abs(now.top() - expected.top()) <= 1 &&
                     std::abs(now.width() - expected.width()) <= 1 &&
                     std::abs(now.height() - expected.height()) <= 1,
                 qPrintable(name));
        // Font sizes are fractional, so 7.8 points must become 15.6 within floating-point error.
        QVERIFY2(qFuzzyCompare(widget->font().pointSizeF(), was.points * 2), qPrintable(name));
    }
    QVERIFY(f.chkItalics->font().italic());
    QVERIFY(f.chkUnderline->font().underline());
    QCOMPARE(f.shpStatus->size(), f.picShape->size());
}

void MainWindowResizeTest::theEmblemKeepsItsShape_data() {
    QTest::addColumn<QSize>("factor");
    QTest::newRow("twice as wide") << QSize(2, 1);
    QTest::newRow("twice as high") << QSize(1, 2);
    QTest::newRow("twice as large") << QSize(2, 2);
}

void MainWindowResizeTest::theEmblemKeepsItsShape() {
    QFETCH(QSize, factor);
    TestCopy copy(TestCopy::quietSettings());
    copy.start();
    FrmMain& f = copy.f();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QWidget* client = f.centralWidget();
    const QSize design = client->size();
    const QRect before = drawnArea(*f.picCopyright);
    // An empty area would also leave no height to divide by below.
    QVERIFY(!before.isEmpty());

    // A factor of 1 adds nothing: a width of 600 grows by 600 at factor 2 and by 0 at factor 1.
    f.resize(f.size() +
             QSize(design.width() * (factor.width() - 1), design.height() * (factor.height() - 1)));
    QTRY_COMPARE(client->size(),
                 QSize(design.width() * factor.width(), design.height() * factor.height()));

    const QRect after = drawnArea(*f.picCopyright);
    // The cast keeps the fraction; 3 by 2 is 1.5, not 1.
    const double wasShape = double(before.width()) / before.height();
    const double shape = double(after.width()) / after.height();
    QVERIFY2(
        std::abs(shape - wasShape) < 0.1,
        qPrintable(QStringLiteral("%1x%2 drawn, %3x%4 before")
                       .arg(QString::number(after.width()), QString::number(after.height()),
                            QString::number(before.width()), QString::number(before.height()))));
    // It grows with the smaller of the two factors, centred in its box.
    const int grown = std::min(factor.width(), factor.height());
    QVERIFY(std::abs(after.height() - before.height() * grown) <= 2);
    QVERIFY(std::abs(after.center().x() - f.picCopyright->width() / 2) <= 2);
}

QTEST_MAIN(MainWindowResizeTest)
#include "main_window_resize_test.moc"
