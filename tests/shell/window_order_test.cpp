// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/window_order.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Checks that SetAlwaysOnTop moves a window into and out of the topmost band without disturbing
// it. The tests cover a visible window, one not yet shown, and the windows that another window
// owns. They read the flag from the widget and from its native QWindow, which exists only once the
// widget has been shown.
class WindowOrderTest : public QObject {
    Q_OBJECT

private slots:
    void aShownWindowChangesBandInPlace() {
        QWidget window;
        QWidget other;
        window.setGeometry(100, 120, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        other.show();
        // Another window is made active first, so that a change of band that stole the activation
        // would be noticed.
        other.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        const QRect geometry = window.geometry();
        // The same pointer afterwards means that the native window was kept. Plain setWindowFlags
        // would hide a visible widget, which the visibility check below would catch.
        const QWindow* native = window.windowHandle();

        SetAlwaysOnTop(window, true);
        // Lets pending window events arrive, so that a late change of geometry or activation shows
        // up in the checks.
        QCoreApplication::processEvents();
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowHandle(), native);
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(QApplication::activeWindow(), &other);

        SetAlwaysOnTop(window, false);
        QCoreApplication::processEvents();
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(QApplication::activeWindow(), &other);
    }

    void aWindowNotYetShownTakesTheBandWhenShown() {
        QWidget window;
        SetAlwaysOnTop(window, true);
        // Setting the flag must not show the window as a side effect.
        QVERIFY(!window.isVisible());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void theWindowsItOwnsGoWithIt_data() {
        QTest::addColumn<bool>("shown");
        QTest::newRow("owned window shown") << true;
        QTest::newRow("owned window not yet shown") << false;
    }

    // Both children belong to the window and are deleted with it. They differ only in type, and
    // only the plain window takes over the flag.
    void theWindowsItOwnsGoWithIt() {
        QFETCH(bool, shown);
        QWidget window;
        auto* owned = new QWidget(&window, Qt::Window);
        auto* dialog = new QWidget(&window, Qt::Dialog);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (shown) {
            owned->show();
            QVERIFY(QTest::qWaitForWindowExposed(owned));
        }

        SetAlwaysOnTop(window, true);
        QVERIFY(owned->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A dialog is kept above its window by the window manager already.
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // For the row not yet shown this is the first show, which creates the native window read
        // below; in the other row the window is already visible.
        owned->show();
        QVERIFY(QTest::qWaitForWindowExposed(owned));
        QVERIFY(owned->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        SetAlwaysOnTop(window, false);
        QVERIFY(!owned->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

QTEST_MAIN(WindowOrderTest)
#include "window_order_test.moc"
