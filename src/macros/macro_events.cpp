#include "macro_events.h"

#include "core/parlavox.h"
#include "macros/frm_macros.h"
#include "macros/macro_actions.h"
#include "shell/frm_main.h"

#include <QAction>

void WireMacroEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    p.runMacroEditor = OpenMacroEditor;
    QObject::connect(f.mnuToolsSaveMacro, &QAction::triggered, &p, [&p] { SaveMacroAction(p); });
    QObject::connect(f.mnuToolsEditMacros, &QAction::triggered, &p, [&p] { EditMacrosAction(p); });
}
