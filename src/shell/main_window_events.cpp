#include "main_window_events.h"

#include "connection/connection_events.h"
#include "core/parlavox.h"
#include "core/typing_events.h"
#include "shell/frm_main.h"
#include "shell/shell_events.h"

#include <QAction>
#include <QTimer>

void WireMainWindow(Parlavox& p) {
    FrmMain& f = p.frmMain();
    QObject::connect(&f, &FrmMain::closeRequested, &p, [&p] { p.Unload(); });
    WireShellEvents(p);
    WireTypingEvents(p);
    WireConnectionEvents(p);
    f.tmrTimer->start();
}
