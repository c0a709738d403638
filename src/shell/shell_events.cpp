#include "shell_events.h"

#include "core/parlavox.h"
#include "shell/frm_main.h"
#include "shell/language.h"

#include <QAction>

namespace {

// The language items have no error branch of their own: ApplyLanguage reports its failures.
void chooseLanguage(Parlavox& p, bool greek) {
    p.IsGreek = greek;
    ApplyLanguage(p);
}

} // namespace

void WireShellEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    QObject::connect(f.mnuToolsLanguageEnglish, &QAction::triggered, &p,
                     [&p] { chooseLanguage(p, false); });
    QObject::connect(f.mnuToolsLanguageGreek, &QAction::triggered, &p,
                     [&p] { chooseLanguage(p, true); });
}
