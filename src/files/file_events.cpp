/*
 * Connects five File menu items to free functions that take the Parlavox object; the main window
 * and its menu items must exist before WireFileEvents is called.
 */
#include "file_events.h"

#include "core/parlavox.h"
#include "files/dialogue_files.h"
#include "files/folder_actions.h"
#include "shell/frm_main.h"
#include "shell/menu_click.h"

void WireFileEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    OnMenuClick(p, f.mnuFileMacrosFolder, MacrosFolderAction);
    OnMenuClick(p, f.mnuFileLogFolder, LogFolderAction);
    OnMenuClick(p, f.mnuFileLogRecord, LogRecordAction);
    OnMenuClick(p, f.mnuFileLogOpen, LoadDialogueAction);
    OnMenuClick(p, f.mnuFileLogSaveAs, SaveDialogueAsAction);
}
