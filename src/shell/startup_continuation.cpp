#include "startup_continuation.h"

#include "core/parlavox.h"
#include "core/typing_format.h"
#include "platform/rich_text_box.h"
#include "shell/frm_main.h"

void ContinueStartup(Parlavox& p) {
    FrmMain& f = p.frmMain();
    f.show();
    ApplyTypingFormat(p);
    f.rtbCommands->setFocus();
}
