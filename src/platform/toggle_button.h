// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A two-state toggle button (the format toggles B, I and U) that also reports mouse releases
// for What's This.
class ToggleButton : public QPushButton {
    Q_OBJECT

public:
    explicit ToggleButton(const QString& caption, QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

signals:
    void mouseReleased(Qt::MouseButton button);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
