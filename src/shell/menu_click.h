#pragma once

class Parlavox;
class QAction;

// Connects a menu item's click to its action. Qt flips a checkable item's mark before it reports
// the click; the actions read the mark as the person saw it and decide it themselves, so it is
// put back first.
void OnMenuClick(Parlavox& p, QAction* item, void (*action)(Parlavox&));
