// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWidget;

// Paints a window at most once per frame of its screen. Every yield of a handler runs the
// repaints asked for so far, so a burst of arriving messages would paint the whole window again
// for each of them, far more often than any screen shows. A repaint asked for too soon is held
// and done once the frame is over, with everything asked for meanwhile.
class RepaintPacer final : public QObject {
    Q_OBJECT

public:
    explicit RepaintPacer(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int frameMs() const;
    void paintHeld();

    QWidget& window_;
    QElapsedTimer sincePaint_;
    QTimer held_;
    bool paintingHeld_ = false;
};
