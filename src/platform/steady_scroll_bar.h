// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollBar>
#include <QStyleOptionSlider>

#include <optional>

// A scroll bar that repaints only when what it shows changes. A box that grows by a line at a
// time moves its range and value with every line, while the slider, once at its smallest, stays
// on the same pixels; repainting it each time costs more than the line itself. The comparison
// waits until the changes of one step are over (the range grows before the value follows), and
// still comes before the repaints that step has asked for.
class SteadyScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit SteadyScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws a scroll bar from: the state and the geometry of its parts, not the
    // numbers behind that geometry.
    struct Look {
        QStyle::State state;
        QStyle::SubControls activeSubControls;
        Qt::Orientation orientation = Qt::Vertical;
        bool empty = false;
        QRect rects[6];
        bool operator==(const Look& other) const;
    };

    Look look() const;
    void updateIfChanged();

    std::optional<Look> painted_;
    bool comparing_ = false;
};
