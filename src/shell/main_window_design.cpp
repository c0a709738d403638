#include "main_window_design.h"

#include <stdexcept>

namespace MainWindowDesign {

namespace {

constexpr OleColor LightOrange = 0x00C0E0FF;
constexpr OleColor LightGreen = 0x00C0FFC0;
constexpr OleColor LightRed = 0x00C0C0FF;
constexpr OleColor LightBlue = 0x00FFC0C0;
constexpr OleColor LightYellow = 0x00C0FFFF;

} // namespace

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
    for (const Element& e : elements()) {
        if (name == QLatin1String(e.name))
            return e;
    }
    throw std::out_of_range("no such element");
}

const std::vector<MenuItem>& menuItems() {
    static const std::vector<MenuItem> table{
        {"mnuFile", {}, 31010, false},
        {"mnuFileMacrosFolder", QKeySequence(Qt::SHIFT | Qt::Key_F8), 31020, false},
        {"mnuFileLogFolder", QKeySequence(Qt::CTRL | Qt::Key_F8), 31030, false},
        {nullptr, {}, 0, false},
        {"mnuFileLogRecord", QKeySequence(Qt::CTRL | Qt::Key_L), 31040, true},
        {nullptr, {}, 0, false},
        {"mnuFileLogOpen", QKeySequence(Qt::CTRL | Qt::Key_O), 31050, false},
        {"mnuFileLogSaveAs", QKeySequence(Qt::Key_F8), 31060, false},
        {nullptr, {}, 0, false},
        {"mnuFileExit", QKeySequence(Qt::CTRL | Qt::Key_F12), 31070, false},
        {"mnuComm", {}, 33010, false},
        {"mnuCommWait", QKeySequence(Qt::CTRL | Qt::Key_W), 33020, false},
        {"mnuCommCall", QKeySequence(Qt::CTRL | Qt::Key_P), 33030, false},
        {nullptr, {}, 0, false},
        {"mnuCommCancel", QKeySequence(Qt::CTRL | Qt::Key_Q), 33040, false},
        {"mnuCommClose", QKeySequence(Qt::CTRL | Qt::Key_H), 33050, false},
        {nullptr, {}, 0, false},
        {"mnuCommRefresh", QKeySequence(Qt::CTRL | Qt::Key_R), 33060, false},
        {"mnuFormat", {}, 35010, false},
        {"mnuFormatFontBold", QKeySequence(Qt::CTRL | Qt::Key_B), 35020, true},
        {"mnuFormatFontItalics", QKeySequence(Qt::CTRL | Qt::Key_I), 35030, true},
        {"mnuFormatFontUnderline", QKeySequence(Qt::CTRL | Qt::Key_U), 35040, true},
        {"mnuFormatFontSize", QKeySequence(Qt::CTRL | Qt::Key_S), 35050, false},
        {"mnuFormatFontColor", QKeySequence(Qt::CTRL | Qt::Key_K), 35060, false},
        {"mnuFormatFontSettings", QKeySequence(Qt::CTRL | Qt::Key_F), 35070, false},
        {nullptr, {}, 0, false},
        {"mnuFormatBackcolorDialogue", QKeySequence(Qt::SHIFT | Qt::Key_F4), 35080, false},
        {"mnuFormatBackcolorCommands", QKeySequence(Qt::CTRL | Qt::Key_F4), 35090, false},
        {"mnuTools", {}, 37010, false},
        {"mnuToolsNick", QKeySequence(Qt::CTRL | Qt::Key_N), 37020, false},
        {nullptr, {}, 0, false},
        {"mnuToolsEditMacros", QKeySequence(Qt::Key_F9), 37030, false},
        {"mnuToolsSaveMacro", QKeySequence(Qt::SHIFT | Qt::Key_F9), 37040, false},
        {nullptr, {}, 0, false},
        {"mnuToolsClearDialogue", QKeySequence(Qt::SHIFT | Qt::Key_F5), 37050, false},
        {"mnuToolsClearCommands", QKeySequence(Qt::CTRL | Qt::Key_F5), 37060, false},
        {"mnuToolsClearHistory", QKeySequence(Qt::Key_F5), 37070, false},
        {nullptr, {}, 0, false},
        {"mnuToolsDate", QKeySequence(Qt::CTRL | Qt::Key_D), 37080, true},
        {"mnuToolsTime", QKeySequence(Qt::CTRL | Qt::Key_T), 37090, true},
        {nullptr, {}, 0, false},
        {"mnuToolsAlwaysOnTop", QKeySequence(Qt::Key_F6), 37100, true},
        {nullptr, {}, 0, false},
        {"mnuToolsLanguageEnglish", QKeySequence(Qt::CTRL | Qt::Key_E), 37110, true},
        {"mnuToolsLanguageGreek", QKeySequence(Qt::CTRL | Qt::Key_G), 37120, true},
        {"mnuHelp", {}, 39010, false},
        {"mnuHelpDetailed", QKeySequence(Qt::Key_F11), 39020, false},
        {nullptr, {}, 0, false},
        {"mnuHelpAbout", QKeySequence(Qt::CTRL | Qt::Key_F11), 39040, false},
    };
    return table;
}

} // namespace MainWindowDesign
