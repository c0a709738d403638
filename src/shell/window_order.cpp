#include "window_order.h"

#include <QWidget>

void SetAlwaysOnTop(QWidget& window, bool onTop) {
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    const bool shown = window.isVisible();
    const QRect geometry = window.geometry();
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        window.setGeometry(geometry);
        window.show();
    }
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
}
