// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "steady_scroll_bar.h"

#include <QPaintEvent>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace {

// Skips repaints of a scroll bar whose visible parts have not moved. A full paint stores the look
// it drew, and later slider changes queue one comparison with it instead of repainting. Only a
// different look, or none stored, leads to an update. These six parts fill Look::rects in this
// order, so both sizes must agree.
constexpr QStyle::SubControl DrawnParts[] = {
    QStyle::SC_ScrollBarGroove,  QStyle::SC_ScrollBarSlider,  QStyle::SC_ScrollBarAddLine,
    QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage,
};

} // namespace

SteadyScrollBar::SteadyScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

bool SteadyScrollBar::Look::operator==(const Look& other) const {
    return state == other.state && activeSubControls == other.activeSubControls &&
           orientation == other.orientation && empty == other.empty &&
           std::equal(std::begin(rects), std::end(rects), std::begin(other.rects));
}

SteadyScrollBar::Look SteadyScrollBar::look() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    Look result;
    result.state = option.state;
    result.activeSubControls = option.activeSubControls;
    result.orientation = option.orientation;
    // Only whether the range is empty counts: going from 0..500 to 0..501 changes nothing here
    // unless a rectangle moves.
    result.empty = option.minimum == option.maximum;
    for (std::size_t i = 0; i < std::size(DrawnParts); ++i)
        result.rects[i] =
            style()->subControlRect(QStyle::CC_ScrollBar, &option, DrawnParts[i], this);
    return result;
}

void SteadyScrollBar::sliderChange(SliderChange change) {
    // With no full paint to compare with, the base class handles the change as usual.
    if (!painted_) {
        QScrollBar::sliderChange(change);
        return;
    }
    if (comparing_)
        return;
    comparing_ = true;
    QMetaObject::invokeMethod(this, &SteadyScrollBar::updateIfChanged, Qt::QueuedConnection);
}

void SteadyScrollBar::updateIfChanged() {
    // Cleared first, so that a later change can queue the next comparison.
    comparing_ = false;
    if (!painted_ || look() != *painted_)
        update();
}

// What part of a paint leaves out still shows an older look, which nothing can compare with.
void SteadyScrollBar::paintEvent(QPaintEvent* event) {
    if (QRegion(rect()).subtracted(event->region()).isEmpty())
        painted_ = look();
    else
        painted_.reset();
    QScrollBar::paintEvent(event);
}
