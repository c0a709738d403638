// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/proportional_resizer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A small window: two labels side by side, a button with a pixel-sized font and a container
// holding an element of its own.
struct Window {
    Window()
        : area(std::make_unique<QWidget>()) {
        // The labels set no font of their own, so they inherit these 7.8 points; the tests read
        // the scaled size back through them.
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSizeF(7.8);
        area->setFont(font);
        left = new QLabel(QStringLiteral("left"), area.get());
        left->setGeometry(10, 5, 90, 20);
        right = new QLabel(QStringLiteral("right"), area.get());
        right->setGeometry(100, 5, 90, 20);
        button = new QPushButton(QStringLiteral("B"), area.get());
        // A font with a pixel size reports no point size (pointSizeF() is -1), so the button
        // covers a second way of scaling and is checked through pixelSize().
        QFont pixels = button->font();
        pixels.setPixelSize(12);
        button->setFont(pixels);
        button->setGeometry(20, 60, 30, 30);
        box = new QWidget(area.get());
        box->setGeometry(120, 50, 60, 40);
        inner = new QLabel(QStringLiteral("x"), box);
        // Relative to box, not to area: at twice the size the label belongs at 20,20 inside a box
        // that has itself moved to 240,100.
        inner->setGeometry(10, 10, 40, 20);
        resizer = new ProportionalResizer(area.get(), QSize(200, 100));
        area->resize(200, 100);
    }

    void show() {
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    }

    // Owns the whole tree: the widget pointers below are children of area, or of box within it,
    // and dangle once area is destroyed.
    std::unique_ptr<QWidget> area;
    QLabel* left;
    QLabel* right;
    QPushButton* button;
    QWidget* box;
    QLabel* inner;
    ProportionalResizer* resizer;
};

// Allows one pixel of difference in each of the four values, since a scaled edge can round either
// way. A failure here returns from this helper alone; the calling test is marked as failed but
// runs on.
void compareGeometry(const QWidget* widget, const QRect& expected) {
    const QRect actual = widget->geometry();
    const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    QVERIFY2(close(actual.left(), expected.left()) && close(actual.top(), expected.top()) &&
                 close(actual.width(), expected.width()) &&
                 close(actual.height(), expected.height()),
             qPrintable(QStringLiteral("%1: %2,%3 %4x%5, expected %6,%7 %8x%9")
                            .arg(widget->objectName())
                            .arg(actual.left())
                            .arg(actual.top())
                            .arg(actual.width())
                            .arg(actual.height())
                            .arg(expected.left())
                            .arg(expected.top())
                            .arg(expected.width())
                            .arg(expected.height())));
}

} // namespace

class ProportionalResizerTest : public QObject {
    Q_OBJECT

private slots:
    void scalesPlacesSizesAndFonts_data();
    void scalesPlacesSizesAndFonts();
    void returnsToTheDesignAtTheDesignSize();
    void raisesLoadedOnceAndKeepsTheLoadedLayoutAsDesign();
};

void ProportionalResizerTest::scalesPlacesSizesAndFonts_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("across");
    QTest::addColumn<double>("down");
    QTest::addColumn<double>("fontFactor");
    QTest::newRow("twice the size") << QSize(400, 200) << 2.0 << 2.0 << 2.0;
    QTest::newRow("half the size") << QSize(100, 50) << 0.5 << 0.5 << 0.5;
    // The factors are 600/200 = 3 and 100/100 = 1, so left becomes 30,5 270x20 while its font
    // stays at factor 1.
    QTest::newRow("wider only: fonts follow the smaller factor")
        << QSize(600, 100) << 3.0 << 1.0 << 1.0;
    QTest::newRow("taller only") << QSize(200, 150) << 1.0 << 1.5 << 1.0;
}

void ProportionalResizerTest::scalesPlacesSizesAndFonts() {
    QFETCH(QSize, size);
    QFETCH(double, across);
    QFETCH(double, down);
    QFETCH(double, fontFactor);
    Window w;
    w.show();
    // Read before the resize, so that the expected sizes below are relative to what the label
    // really had at the design size.
    const double points = w.left->font().pointSizeF();
    w.area->resize(size);
    QTRY_COMPARE(w.area->size(), size);

    auto scaled = [&](const QRect& r) {
        return QRect(qRound(r.left() * across), qRound(r.top() * down), qRound(r.width() * across),
                     qRound(r.height() * down));
    };
    compareGeometry(w.left, scaled({10, 5, 90, 20}));
    compareGeometry(w.right, scaled({100, 5, 90, 20}));
    compareGeometry(w.button, scaled({20, 60, 30, 30}));
    compareGeometry(w.box, scaled({120, 50, 60, 40}));
    compareGeometry(w.inner, scaled({10, 10, 40, 20}));
    // Neighbours that touched at the design size still touch.
    QCOMPARE(w.left->geometry().right() + 1, w.right->geometry().left());
    QCOMPARE(w.left->font().pointSizeF(), points * fontFactor);
    QCOMPARE(w.inner->font().pointSizeF(), points * fontFactor);
    // The pixel size is a whole number: 12 becomes 24 at twice the size and 6 at half.
    QCOMPARE(w.button->font().pixelSize(), qRound(12 * fontFactor));
    QCOMPARE(w.left->font().family(), QStringLiteral("Tahoma"));
}

// Goes through an uneven size, with factors 1.665 and 1.77, where rounding is unavoidable. The
// comparisons at the end allow no tolerance, so scaling from the rounded intermediate values
// instead of the design would show up as drift.
void ProportionalResizerTest::returnsToTheDesignAtTheDesignSize() {
    Window w;
    w.show();
    w.area->resize(333, 177);
    QTRY_COMPARE(w.area->size(), QSize(333, 177));
    w.area->resize(200, 100);
    QTRY_COMPARE(w.area->size(), QSize(200, 100));
    QCOMPARE(w.left->geometry(), QRect(10, 5, 90, 20));
    QCOMPARE(w.inner->geometry(), QRect(10, 10, 40, 20));
    QCOMPARE(w.left->font().pointSizeF(), 7.8);
    QCOMPARE(w.button->font().pixelSize(), 12);
}

void ProportionalResizerTest::raisesLoadedOnceAndKeepsTheLoadedLayoutAsDesign() {
    Window w;
    QSignalSpy loaded(w.resizer, &ProportionalResizer::loaded);
    // The load may still move an element; what it leaves is the design.
    w.left->setGeometry(10, 5, 90, 30);
    w.resizer->windowLoaded();
    w.resizer->windowLoaded();
    QCOMPARE(loaded.count(), 1);
    QVERIFY(w.resizer->isLoaded());
    w.left->setGeometry(0, 0, 1, 1); // after the load: not part of the design
    w.show();
    w.area->resize(400, 200);
    QTRY_COMPARE(w.area->size(), QSize(400, 200));
    // The height tells the layouts apart: 60 is twice the 30 set before the load, whereas the
    // constructor's 20 would give 40 and the later 1 would give 2.
    compareGeometry(w.left, {20, 10, 180, 60});
    QCOMPARE(loaded.count(), 1);
}

QTEST_MAIN(ProportionalResizerTest)
#include "proportional_resizer_test.moc"
