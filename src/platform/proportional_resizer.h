// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Keeps a window's layout proportional: every element of the client area keeps its design place
// and size in proportion to the area's size, and its font grows and shrinks with it. The design
// layout is what the elements show when the resizer first lays them out (at the window's load,
// or at the first resize if that comes earlier); elements inside plain containers are scaled
// with their container. Raises loaded() once the window has been loaded, before it is shown.
class ProportionalResizer : public QObject {
    Q_OBJECT

public:
    // designSize: the client area's size, in pixels, for which the elements were placed.
    ProportionalResizer(QWidget* area, QSize designSize);

    // The window's load has finished: records the design layout, centres the still hidden
    // window on its screen and raises loaded(). Later calls do nothing.
    void windowLoaded();
    bool isLoaded() const { return loaded_; }
    QSize designSize() const { return designSize_; }

signals:
    void loaded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        QFont font;
    };

    void recordOnce();
    void record(QWidget* parent);
    void relayout();
    void centreOnScreen();

    QWidget* area_;
    QSize designSize_;
    std::vector<Design> designs_;
    bool recorded_ = false;
    bool loaded_ = false;
};
