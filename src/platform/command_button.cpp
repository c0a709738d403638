/*
 * Reports each mouse release after QPushButton's own handling, so clicked is emitted first.
 */
#include "command_button.h"

#include <QMouseEvent>

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent) {}

void CommandButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}
