/*
 * Installs OpenMacroEditor as the callback through which EditMacrosAction opens the editor.
 */
#include "macro_events.h"

#include "core/parlavox.h"
#include "macros/frm_macros.h"

void WireMacroEvents(Parlavox& p) {
    p.runMacroEditor = OpenMacroEditor;
}
