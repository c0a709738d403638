// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_events.h"

#include "core/parlavox.h"
#include "platform/label.h"
#include "platform/proportional_resizer.h"
#include "platform/shape.h"
#include "platform/toggle_button.h"
#include "shell/context_help.h"
#include "shell/frm_about.h"
#include "shell/frm_main.h"
#include "shell/main_window_design.h"
#include "shell/shutdown.h"
#include "shell/startup_continuation.h"

#include <QMenu>

namespace {

template <class Element> void wireWhatsThis(Parlavox& p, Element* element, const char* design) {
    const int number = MainWindowDesign::element(QLatin1String(design)).helpNumber;
    QObject::connect(element, &Element::mouseReleased, &p,
                     [&p, number](Qt::MouseButton button) { ShowWhatsThis(p, number, button); });
}

void wireCopyright(Parlavox& p, Label* element) {
    QObject::connect(element, &Label::mousePressed, &p, [&p](Qt::MouseButton button) {
        // A right press is left alone because the same two elements are also wired for context
        // help on release.
        if (button != Qt::RightButton)
            ShowAboutBox(p);
    });
}

} // namespace

void WireWindowEvents(Parlavox& p) {
    FrmMain& f = p.frmMain();
    // This must be connected before the sizer emits loaded, since Qt does not replay a signal to a
    // late connection and ContinueStartup is what shows the window.
    QObject::connect(f.freeSizer1, &ProportionalResizer::loaded, &p, [&p] { ContinueStartup(p); });

    // The first entry names std::pair so that the list's element type can be deduced; the bare
    // braces after it convert to that type.
    for (const auto& [label, design] : {std::pair{f.lblStatus, "lblStatus"},
                                        {f.lblCurrentDateTime, "lblCurrentDateTime"},
                                        {f.lblChatStartDateTime, "lblChatStartDateTime"},
                                        {f.lblLocalIP, "lblLocalIP"},
                                        {f.lblLocalPort, "lblLocalPort"},
                                        {f.lblChatDuration, "lblChatDuration"},
                                        {f.lblRemoteIP, "lblRemoteIP"},
                                        {f.lblRemotePort, "lblRemotePort"},
                                        {f.lblBytesSent, "lblBytesSent"},
                                        {f.lblBytesReceived, "lblBytesReceived"},
                                        {f.lblLocalNickname, "lblLocalNickname"},
                                        {f.lblRemoteNickname, "lblRemoteNickname"},
                                        {f.lblCopyright, "lblCopyright"},
                                        {f.picCopyright, "picCopyright"},
                                        {f.lblColor, "lblColor"}})
        wireWhatsThis(p, label, design);
    wireWhatsThis(p, f.shpStatus, "picShape"); // the light fills its picture box
    wireWhatsThis(p, f.chkBold, "chkBold");
    wireWhatsThis(p, f.chkItalics, "chkItalics");
    wireWhatsThis(p, f.chkUnderline, "chkUnderline");
    wireCopyright(p, f.lblCopyright);
    wireCopyright(p, f.picCopyright);

    for (QMenu* menu : {f.mnuFile, f.mnuComm, f.mnuFormat, f.mnuTools, f.mnuHelp})
        WatchMenuHelpKey(p, *menu);
    QObject::connect(&f, &FrmMain::closeRequested, &p, [&p] { MainWindowCloseRequest(p); });
}
