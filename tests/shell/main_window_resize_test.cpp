#include "platform/proportional_resizer.h"
#include "platform/shape.h"
#include "platform/toggle_button.h"
#include "shell/frm_main.h"
#include "shell/main_window_design.h"
#include "test_copy.h"

#include <QTest>

#include <map>

class MainWindowResizeTest : public QObject {
    Q_OBJECT

private slots:
    void everyElementKeepsItsRelativePlaceSizeAndFont();
};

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

    f.resize(f.size() + client->size());
    QTRY_COMPARE(client->size(), design * 2);
    for (const auto& [name, was] : before) {
        const auto* widget = client->findChild<QWidget*>(name);
        const QRect now = widget->geometry();
        const QRect expected(was.geometry.topLeft() * 2, was.geometry.size() * 2);
        QVERIFY2(std::abs(now.left() - expected.left()) <= 1 &&
                     std::abs(now.top() - expected.top()) <= 1 &&
                     std::abs(now.width() - expected.width()) <= 1 &&
                     std::abs(now.height() - expected.height()) <= 1,
                 qPrintable(name));
        QVERIFY2(qFuzzyCompare(widget->font().pointSizeF(), was.points * 2), qPrintable(name));
    }
    QVERIFY(f.chkItalics->font().italic());
    QVERIFY(f.chkUnderline->font().underline());
    QCOMPARE(f.shpStatus->size(), f.picShape->size());
}

QTEST_MAIN(MainWindowResizeTest)
#include "main_window_resize_test.moc"
