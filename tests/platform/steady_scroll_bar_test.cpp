// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/steady_scroll_bar.h"

#include "paint_count.h"
#include "platform/rich_text_box.h"
#include "window_pixels.h"

#include <QTest>
#include <QTextDocument>

namespace {

RichDocument line(const QString& text) {
    return RichDocument{{RichParagraph{}, RichParagraph{{TextRun{text, CharFormat{}}}, {}}}};
}

} // namespace

class SteadyScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    void growingBoxShowsItsScrollBarRight();
};

// A box that grows a line at a time and keeps its end in view repaints its scroll bar while the
// slider shrinks and hardly ever once the slider is at its smallest (a plain scroll bar repaints
// for every line), and what the window shows of it is always what a repaint would show.
void SteadyScrollBarTest::growingBoxShowsItsScrollBarRight() {
    RichTextBox box;
    box.resize(300, 150);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QScrollBar& bar = *box.verticalScrollBar();
    const PaintCount paints(bar);
    int paintsBefore = 0;
    for (int i = 0; i < 400; ++i) {
        box.appendDocument(line(QStringLiteral("line %1").arg(i)));
        box.setSelStart(box.endPosition());
        QCoreApplication::processEvents();
        if (i == 299)
            paintsBefore = paints.count;
        if (i % 25 == 0 && bar.isVisible())
            QCOMPARE(shown(bar), painted(bar));
    }
    QCOMPARE(shown(bar), painted(bar));
    QVERIFY(paintsBefore > 0);
    QVERIFY2(paints.count - paintsBefore <= 10, qPrintable(QString::number(paints.count)));

    const int paintsAtEnd = paints.count;
    box.setSelStart(0);
    QCoreApplication::processEvents();
    QVERIFY(paints.count > paintsAtEnd);
    QCOMPARE(shown(bar), painted(bar));
}

QTEST_MAIN(SteadyScrollBarTest)
#include "steady_scroll_bar_test.moc"
