// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ole_color.h"

#include <QWidget>

// A filled circle with a border, as the status light shows the connection state.
class Shape : public QWidget {
    Q_OBJECT

public:
    explicit Shape(QWidget* parent = nullptr);

    OleColor BorderColor() const { return borderColor_; }
    void setBorderColor(OleColor color);
    OleColor FillColor() const { return fillColor_; }
    void setFillColor(OleColor color);

signals:
    void mouseReleased(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OleColor borderColor_ = OleColors::Black;
    OleColor fillColor_ = OleColors::Black;
};
