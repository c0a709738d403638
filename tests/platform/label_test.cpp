// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/label.h"

#include <QTest>

// Checks when a caption too wide for its label is shortened with an ellipsis, and that the whole
// caption then moves into the tooltip. The first test derives its widths from the label's own font
// metrics, so it does not rely on one particular font. The results are read from the label's
// methods, without showing it on screen.
class LabelTest : public QObject {
    Q_OBJECT

private slots:
    void aTooWideCaptionIsElidedWithTheWholeOneInTheTooltip_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("kept");
        QTest::newRow("middle: both ends stay") << int(Qt::ElideMiddle) << "2001:";
        QTest::newRow("right: the start stays") << int(Qt::ElideRight) << "2001:db8:";
    }

    void aTooWideCaptionIsElidedWithTheWholeOneInTheTooltip() {
        QFETCH(int, mode);
        QFETCH(QString, kept);
        const QString address = QStringLiteral("2001:db8:85a3:1234:5678:8a2e:370:7334");
        Label label;
        label.setElideMode(Qt::TextElideMode(mode));
        label.setToolTip(QStringLiteral("Remote IP address"));
        // Half the caption's width forces a cut but leaves room for the beginning each row
        // expects.
        label.resize(label.fontMetrics().horizontalAdvance(address) / 2, 20);
        label.setText(address);
        QVERIFY(label.isElided());
        QVERIFY(label.shownText().startsWith(kept));
        QVERIFY(label.shownText().contains(QChar(0x2026)));
        QVERIFY(label.shownText().size() < address.size());
        // The label's own tooltip stays first, with the whole caption on a line below it.
        QCOMPARE(label.shownToolTip(), QStringLiteral("Remote IP address\n") + address);
        if (mode == Qt::ElideMiddle)
            QVERIFY(label.shownText().endsWith(QStringLiteral("7334")));

        // Widening alone, without another setText, has to bring back the whole caption and take it
        // out of the tooltip again.
        label.resize(label.fontMetrics().horizontalAdvance(address) + 10, 20);
        QVERIFY(!label.isElided());
        QCOMPARE(label.shownText(), address);
        QCOMPARE(label.shownToolTip(), QStringLiteral("Remote IP address"));
    }

    void aLabelWithoutAModeOrWithWrappingIsNeverElided() {
        const QString text = QStringLiteral("A caption far too wide for so narrow a label");
        Label plain;
        plain.resize(20, 20);
        plain.setText(text);
        QVERIFY(!plain.isElided());
        Label wrapped;
        wrapped.setElideMode(Qt::ElideRight);
        // Wrapping overrules the elide mode, since a wrapped caption can continue on the next
        // line.
        wrapped.setWordWrap(true);
        wrapped.resize(20, 200);
        wrapped.setText(text);
        QVERIFY(!wrapped.isElided());
        QCOMPARE(wrapped.shownText(), text);
    }
};

QTEST_MAIN(LabelTest)
#include "label_test.moc"
