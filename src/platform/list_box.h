// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

// A list of names in which, while none is chosen, the first Down or Up arrow chooses the first
// one, as a list box does; a plain item view would move on from the item it marks as current.
class ListBox final : public QListWidget {
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
