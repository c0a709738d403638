// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "label.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

// Draws a caption or a picture in colours given as OLE values. The colours are kept as given and
// turned into palette entries by applyColors, which runs at construction, after a colour is set
// and when the application's palette changes. Painting and tooltips depend on isElided, which is
// worked out afresh from the current text, font and width. Mouse presses and releases are reported
// as signals after QLabel has handled them.
Label::Label(QWidget* parent)
    : QLabel(parent) {
    // Captions are plain text, also when a peer's nickname looks like markup.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    applyColors();
}

void Label::setBackColor(OleColor color) {
    backColor_ = color;
    applyColors();
}

void Label::setForeColor(OleColor color) {
    foreColor_ = color;
    applyColors();
}

void Label::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setScaledContents(false);
    setPixmap(picture);
}

void Label::setElideMode(Qt::TextElideMode mode) {
    elideMode_ = mode;
    update();
}

bool Label::isElided() const {
    // A picture or word wrap rules out shortening. A caption exactly as wide as the label still
    // counts as fitting.
    return elideMode_ != Qt::ElideNone && picture_.isNull() && !wordWrap() &&
           fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString Label::shownText() const {
    if (!isElided())
        return text();
    return fontMetrics().elidedText(text(), elideMode_, contentsRect().width());
}

QString Label::shownToolTip() const {
    if (!isElided())
        return toolTip();
    return toolTip().isEmpty() ? text() : toolTip() + QLatin1Char('\n') + text();
}

bool Label::event(QEvent* event) {
    // QLabel would show only the label's own tooltip, and nothing when that is empty, so a
    // shortened caption is handled here.
    if (event->type() != QEvent::ToolTip || !isElided())
        return QLabel::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shownToolTip(), this);
    return true;
}

void Label::paintEvent(QPaintEvent* event) {
    if (isElided()) {
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), shownText(), foregroundRole());
        return;
    }
    if (picture_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn from the full picture each time, so that it stays sharp at any size and scale.
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    // A 200x100 picture in a 100x100 label is fitted to 100x50 and centred, leaving 25 pixels
    // above and below.
    QRect place(QPoint(0, 0), fitted);
    place.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, picture_);
}

void Label::applyColors() {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, toQColor(backColor_, QPalette()));
    colors.setColor(QPalette::WindowText, toQColor(foreColor_, QPalette()));
    setPalette(colors);
}

void Label::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    emit mousePressed(event->button());
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

void Label::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // PaletteChange is left alone because setPalette in applyColors causes that event itself.
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
}
