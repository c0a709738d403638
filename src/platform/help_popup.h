// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

class QLabel;

// The What's This popup: a topic beside the mouse pointer, closed by the next click or key.
class HelpPopup : public QFrame {
    Q_OBJECT

public:
    explicit HelpPopup(QWidget* parent);

    void showText(const QString& html, const QPoint& at);
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* label_;
};
