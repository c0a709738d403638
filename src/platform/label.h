// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ole_color.h"

#include <QLabel>
#include <QPixmap>

// A label that keeps a free text with it (its Tag) and reports mouse presses and releases, for
// the status panel's counters, What's This and the copyright notice.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    QString Tag;

    void setBackColor(OleColor color);
    OleColor BackColor() const { return backColor_; }
    void setForeColor(OleColor color);
    // Shows the picture as large as the label allows without changing its shape, centred.
    void setPicture(const QPixmap& picture);
    // A caption too wide for the label is shortened with an ellipsis where the mode says; the
    // tooltip then carries the whole caption under the label's own tooltip.
    void setElideMode(Qt::TextElideMode mode);
    bool isElided() const;
    QString shownText() const;
    QString shownToolTip() const;

signals:
    void mousePressed(Qt::MouseButton button);
    void mouseReleased(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void applyColors();

    OleColor backColor_ = OleColors::ButtonFace;
    OleColor foreColor_ = OleColors::WindowText;
    QPixmap picture_;
    Qt::TextElideMode elideMode_ = Qt::ElideNone;
};
