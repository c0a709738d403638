// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_design.h"

#include "platform/form_design.h"
#include "shell/frm_main.h"

namespace MainWindowDesign {

namespace {

// The bytes run blue, green, red from high to low, the reverse of the usual RGB notation:
// 0x00C0E0FF is red FF, green E0, blue C0.
constexpr OleColor LightOrange = 0x00C0E0FF;
constexpr OleColor LightGreen = 0x00C0FFC0;
constexpr OleColor LightRed = 0x00C0C0FF;
constexpr OleColor LightBlue = 0x00FFC0C0;
constexpr OleColor LightYellow = 0x00C0FFFF;

} // namespace

// Positions are in twips, so a left of 120 is 8 pixels at 96 dpi. Neighbouring labels overlap by
// 12 twips: lblLocalIP ends at 120 + 2412 = 2532 while lblLocalPort starts at 2520, and rows 252
// high follow each other every 240. Keep that overlap when moving one. The tab index is
// independent of row order: rtbCommands, near the end, has 0.
const std::vector<Element>& elements() {
    static const std::vector<Element> table{
        {"lblStatus", 120, 0, 9132, 252, LightOrange, 4, 10010},
        {"lblCurrentDateTime", 120, 240, 4572, 252, LightGreen, 5, 10020},
        {"lblChatStartDateTime", 4680, 240, 4572, 252, LightGreen, 6, 10030},
        {"lblLocalIP", 120, 480, 2412, 252, LightRed, 7, 10050},
        {"lblLocalPort", 2520, 480, 1212, 252, LightRed, 10, 10070},
        {"lblChatDuration", 3840, 480, 1692, 252, LightGreen, 9, 10040},
        {"lblRemoteIP", 5640, 480, 2412, 252, LightBlue, 8, 10060},
        {"lblRemotePort", 8040, 480, 1212, 252, LightBlue, 11, 10080},
        {"lblBytesSent", 120, 720, 2532, 252, LightRed, 12, 10090},
        {"lblBytesReceived", 6720, 720, 2532, 252, LightBlue, 13, 10100},
        {"picCopyright", 2760, 840, 432, 432, std::nullopt, 3, 10130},
        {"lblCopyright", 3360, 840, 2772, 492, LightYellow, 2, 10140},
        {"picShape", 6240, 840, 372, 372, std::nullopt, 22, 10150},
        {"lblLocalNickname", 120, 1080, 2532, 252, LightRed, 18, 10110},
        {"lblRemoteNickname", 6720, 1080, 2532, 252, LightBlue, 19, 10120},
        {"rtbData", 120, 1440, 9132, 4212, std::nullopt, 1, 10200},
        {"rtbCommands", 120, 5760, 7692, 612, std::nullopt, 0, 10210},
        {"lblColor", 7920, 5760, 1332, 252, std::nullopt, 14, 10160},
        {"chkBold", 7920, 6000, 372, 372, std::nullopt, 15, 10170},
        {"chkItalics", 8400, 6000, 372, 372, std::nullopt, 16, 10180},
        {"chkUnderline", 8880, 6000, 372, 372, std::nullopt, 17, 10190},
    };
    return table;
}

const Element& element(const QString& name) {
    return FindElement(elements(), name);
}

// Each row holds a pointer to member, so the table needs no window to exist; it is applied to a
// FrmMain later. No title's name may be the beginning of another's, because items are assigned by
// prefix: mnuFileExit belongs to mnuFile and to no other title.
const std::vector<MenuTitle>& menuTitles() {
    static const std::vector<MenuTitle> table{{"mnuFile", 31010, &FrmMain::mnuFile},
                                              {"mnuComm", 33010, &FrmMain::mnuComm},
                                              {"mnuFormat", 35010, &FrmMain::mnuFormat},
                                              {"mnuTools", 37010, &FrmMain::mnuTools},
                                              {"mnuHelp", 39010, &FrmMain::mnuHelp}};
    return table;
}

} // namespace MainWindowDesign
