// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "context_help.h"

#include "core/parlavox.h"
#include "platform/help_viewer.h"
#include "shell/frm_main.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Opens help topics for elements, the help file's contents, and topics for F1 in an open menu. For
// F1, WatchMenuHelpKey puts a MenuHelpKey filter on the menu; the filter takes an object name from
// the highlighted action or the menu, and menuHelpNumber looks it up in the main window's menu
// table, where 0 stands for no topic.
int menuHelpNumber(const FrmMain& f, const QString& name) {
    for (const MainWindowDesign::MenuItem& item : f.menuItems()) {
        // Separator rows have a null name, which must not reach the comparison.
        if (item.name && name == QLatin1String(item.name))
            return item.helpNumber;
    }
    return 0;
}

class MenuHelpKey : public QObject {
public:
    // The menu becomes the filter's parent and deletes it, so menu_ stays valid for as long as the
    // filter lives.
    MenuHelpKey(Parlavox& p, QMenu& menu)
        : QObject(&menu)
        , p_(p)
        , menu_(menu) {
        menu.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_ || event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        const QAction* item = menu_.activeAction();
        const int number =
            menuHelpNumber(p_.frmMain(), item ? item->objectName() : menu_.objectName());
        // A highlighted item without a topic ends here too: the menu's own topic is not tried
        // instead, and the key goes on to the menu.
        if (number == 0)
            return false;
        // An open menu would keep the mouse and keyboard away from the topic's popup.
        menu_.close();
        p_.help().showTopic(p_.HelpFile, number);
        return true;
    }

private:
    Parlavox& p_;
    QMenu& menu_;
};

} // namespace

void ShowWhatsThis(Parlavox& p, int helpNumber, Qt::MouseButton button) {
    if (button == Qt::LeftButton)
        return;
    p.help().showTopic(p.HelpFile, helpNumber);
}

void HelpDetailedClick(Parlavox& p) {
    p.help().showContents(p.HelpFile);
}

void WatchMenuHelpKey(Parlavox& p, QMenu& menu) {
    new MenuHelpKey(p, menu);
}
