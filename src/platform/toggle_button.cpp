/*
 * Makes a checkable button that a click does not focus, reporting each mouse release after the
 * base class handles it.
 */
#include "toggle_button.h"

#include <QMouseEvent>

ToggleButton::ToggleButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void ToggleButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}
