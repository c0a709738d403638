// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shape.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a circle in two colours that are resolved against the widget's palette at each paint, and
// passes on mouse releases as a signal.
Shape::Shape(QWidget* parent)
    : QWidget(parent) {}

void Shape::setBorderColor(OleColor color) {
    borderColor_ = color;
    update();
}

void Shape::setFillColor(OleColor color) {
    fillColor_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(toQColor(borderColor_, palette()), 1));
    painter.setBrush(toQColor(fillColor_, palette()));
    // The margin leaves room for the pen: a 16 by 20 widget gets a circle 14 wide, at the upper
    // left.
    const int side = qMin(width(), height()) - 2;
    painter.drawEllipse(1, 1, side, side);
}

void Shape::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}
