// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_popup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

// Shows a piece of rich text in a small framed window with the tooltip colours. The constructor
// fixes the label's width, and showText() then sets the text, sizes the popup to it, places it and
// shows it. A click or key that reaches the popup closes it.
HelpPopup::HelpPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , label_(new QLabel(this)) {
    setObjectName(QStringLiteral("helpPopup"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // Closing deletes the popup, so it must be created with new and not used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::ToolTipBase));
    colors.setColor(QPalette::WindowText, colors.color(QPalette::ToolTipText));
    setPalette(colors);
    setAutoFillBackground(true);
    label_->setTextFormat(Qt::RichText);
    label_->setWordWrap(true);
    label_->setFixedWidth(fontMetrics().averageCharWidth() * 60);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addWidget(label_);
}

void HelpPopup::showText(const QString& html, const QPoint& at) {
    label_->setText(html);
    // The size depends on the new text and is needed for the placing below.
    adjustSize();
    QRect placed(at + QPoint(4, 4), size());
    if (const QScreen* screen = QGuiApplication::screenAt(at)) {
        const QRect area = screen->availableGeometry();
        // On a screen from 0 to 999, a popup 400 wide starting at 900 would end at 1299; it is
        // moved to end at 999 and start at 600. Left and top are corrected last, so a popup larger
        // than the screen still shows its beginning.
        placed.moveRight(std::min(placed.right(), area.right()));
        placed.moveBottom(std::min(placed.bottom(), area.bottom()));
        placed.moveLeft(std::max(placed.left(), area.left()));
        placed.moveTop(std::max(placed.top(), area.top()));
    }
    move(placed.topLeft());
    show();
}

QString HelpPopup::text() const {
    return label_->text();
}

void HelpPopup::mousePressEvent(QMouseEvent*) {
    close();
}

void HelpPopup::keyPressEvent(QKeyEvent*) {
    close();
}
