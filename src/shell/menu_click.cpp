#include "menu_click.h"

#include "core/parlavox.h"

#include <QAction>

void OnMenuClick(Parlavox& p, QAction* item, void (*action)(Parlavox&)) {
    QObject::connect(item, &QAction::triggered, &p, [&p, item, action](bool checked) {
        if (item->isCheckable())
            item->setChecked(!checked);
        action(p);
    });
}
