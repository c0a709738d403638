#include "file_events.h"

#include "core/parlavox.h"
#include "files/dialogue_files.h"
#include "files/folder_actions.h"
#include "shell/frm_main.h"

#include <QAction>

namespace {

// Qt flips a checkable item's mark before it reports the click; the actions read the mark as the
// person saw it, so it is put back first.
void onClick(Parlavox& p, QAction* item, void (*action)(Parlavox&)) {
    QObject::connect(item, &QAction::triggered, &p, [&p, item, action](bool checked) {
        if (item->isCheckable())
            item->setChecked(!checked);
        action(p);
    });
}

} // namespace

void WireFileEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    onClick(p, f.mnuFileMacrosFolder, MacrosFolderAction);
    onClick(p, f.mnuFileLogFolder, LogFolderAction);
    onClick(p, f.mnuFileLogRecord, LogRecordAction);
    onClick(p, f.mnuFileLogOpen, LoadDialogueAction);
    onClick(p, f.mnuFileLogSaveAs, SaveDialogueAsAction);
}
