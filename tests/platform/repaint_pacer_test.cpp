// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/repaint_pacer.h"

#include "paint_count.h"
#include "window_pixels.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window with one label, paced.
struct PacedWindow {
    QWidget window;
    QLabel* label = new QLabel(QStringLiteral("start"), &window);
    PaintCount paints{*label};

    PacedWindow() {
        (new QVBoxLayout(&window))->addWidget(label);
        window.resize(300, 100);
        new RepaintPacer(window);
        window.show();
    }

    int frameMs() const { return int(1000.0 / window.screen()->refreshRate()); }
};

} // namespace

class RepaintPacerTest : public QObject {
    Q_OBJECT

private slots:
    void quietWindowRepaintsAtOnce();
    void burstRepaintsOncePerFrameAndShowsTheLast();
};

// After a quiet while the first change is painted by the next pass of the event loop, without
// waiting for a frame.
void RepaintPacerTest::quietWindowRepaintsAtOnce() {
    PacedWindow paced;
    QVERIFY(QTest::qWaitForWindowExposed(&paced.window));
    QTest::qWait(3 * paced.frameMs());
    const int before = paced.paints.count;
    paced.label->setText(QStringLiteral("quiet"));
    QCoreApplication::processEvents();
    QCOMPARE(paced.paints.count, before + 1);
    QCOMPARE(shown(*paced.label), painted(*paced.label));
}

// Changes that come faster than frames are painted about once a frame, and the repaint held at
// the end is done: the window shows the last change.
void RepaintPacerTest::burstRepaintsOncePerFrameAndShowsTheLast() {
    PacedWindow paced;
    QVERIFY(QTest::qWaitForWindowExposed(&paced.window));
    const int before = paced.paints.count;
    QElapsedTimer burst;
    burst.start();
    int changes = 0;
    while (burst.elapsed() < 10 * paced.frameMs()) {
        paced.label->setText(QString::number(++changes));
        QCoreApplication::processEvents();
    }
    const int frames = int(burst.elapsed() / paced.frameMs());
    const int paints = paced.paints.count - before;
    QVERIFY2(paints >= 1 && paints <= frames + 2,
             qPrintable(QStringLiteral("%1 paints in %2 frames").arg(paints).arg(frames)));
    QTRY_COMPARE(shown(*paced.label), painted(*paced.label));
    QCOMPARE(paced.label->text(), QString::number(changes));
}

QTEST_MAIN(RepaintPacerTest)
#include "repaint_pacer_test.moc"
