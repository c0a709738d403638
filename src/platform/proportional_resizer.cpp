// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "proportional_resizer.h"

#include <QEvent>
#include <QFrame>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Containers whose children are elements of the window; composite controls (text boxes, lists)
// lay out their own inner widgets.
bool isPlainContainer(const QWidget* widget) {
    // Compares the exact class, so a QLabel, though derived from QFrame, is not plain. A subclass
    // without Q_OBJECT shares its base's meta-object and does count.
    const QMetaObject* kind = widget->metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject;
}

// Scaling both edges keeps neighbouring elements touching where they touched.
int scaled(int design, double factor) {
    return int(std::lround(design * factor));
}

QFont scaledFont(const QFont& design, double factor) {
    QFont font = design;
    // A QFont is sized in points or in pixels, and the measure not in use reads -1. The floor of 1
    // keeps a tiny area from asking for a size Qt rejects.
    if (design.pointSizeF() > 0)
        font.setPointSizeF(std::max(1.0, design.pointSizeF() * factor));
    else if (design.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaled(design.pixelSize(), factor)));
    return font;
}

} // namespace

ProportionalResizer::ProportionalResizer(QWidget* area, QSize designSize)
    : QObject(area)
    , area_(area)
    , designSize_(designSize) {
    area_->installEventFilter(this);
}

void ProportionalResizer::windowLoaded() {
    if (loaded_)
        return;
    // Set before the signal goes out, so that a slot calling back in finds the load already done.
    loaded_ = true;
    recordOnce();
    centreOnScreen();
    emit loaded();
}

bool ProportionalResizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize)
        relayout();
    return QObject::eventFilter(watched, event);
}

void ProportionalResizer::recordOnce() {
    if (recorded_)
        return;
    // Recording again after a relayout would take scaled geometry for the design and compound the
    // factors.
    recorded_ = true;
    record(area_);
}

void ProportionalResizer::record(QWidget* parent) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Child windows such as dialogs have their own place on the screen.
        if (child->isWindow())
            continue;
        designs_.push_back({child, child->geometry(), child->font()});
        if (isPlainContainer(child))
            record(child);
    }
}

void ProportionalResizer::relayout() {
    // Guards the divisions below, and keeps an area without extent from collapsing its elements.
    if (designSize_.isEmpty() || area_->size().isEmpty())
        return;
    recordOnce();
    const double across = double(area_->width()) / designSize_.width();
    const double down = double(area_->height()) / designSize_.height();
    // The smaller factor lets text still fit in the direction that grew less.
    const double fontFactor = std::min(across, down);
    for (const Design& design : designs_) {
        // The QPointer turns null when its widget is deleted.
        if (!design.widget)
            continue;
        const QRect& g = design.geometry;
        const int left = scaled(g.left(), across);
        const int top = scaled(g.top(), down);
        // Sizes come from the scaled edges: at 1.5, neighbours spanning 0 to 3 and 3 to 6 become 0
        // to 5 and 5 to 9. Scaling each width of 3 to 5 would overlap them by a pixel.
        design.widget->setGeometry(left, top, scaled(g.left() + g.width(), across) - left,
                                   scaled(g.top() + g.height(), down) - top);
        const QFont font = scaledFont(design.font, fontFactor);
        if (font != design.widget->font())
            design.widget->setFont(font);
    }
}

void ProportionalResizer::centreOnScreen() {
    QWidget* window = area_->window();
    if (window->isVisible())
        return;
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect placed = window->frameGeometry();
    placed.moveCenter(screen->availableGeometry().center());
    window->move(placed.topLeft());
}
