#include "language.h"

#include "core/parlavox.h"
#include "core/settings.h"
#include "shell/error_reporter.h"
#include "shell/frm_main.h"

#include <QAction>

void ApplyLanguage(Parlavox& p) {
    RunHandler(p, "219", Closing::Focus, [&] {
        FrmMain& f = p.frmMain();
        const int language = p.IsGreek ? 1 : 0;
        f.mnuToolsLanguageGreek->setChecked(p.IsGreek);
        f.mnuToolsLanguageEnglish->setChecked(!p.IsGreek);
        p.ProgramTitle = QStringLiteral("Parlavox");
        p.HelpFile = p.IsGreek ? p.GreekHelpFile : p.EnglishHelpFile;
        f.setWindowTitle(p.ProgramTitle);
        Settings::write(p, QStringLiteral("General"), QStringLiteral("Language"),
                        QString::number(language));
    });
}
