// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "connection/connection_status.h"
#include "connection/encryption.h"
#include "core/parlavox.h"
#include "core/run_handler.h"
#include "core/settings.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "shell/frm_main.h"
#include "shell/language.h"
#include "shell/window_order.h"

#include <QAction>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Not the start of an RTF document, and no text a person types.
constexpr char16_t IdentificationConstant[] = u"Parlavox-2000";

// The labels for the local address and nickname are filled again at the end of readSettings, so
// this has to run before it.
void blankCaptions(FrmMain& f) {
    for (Label* label :
         {f.lblStatus, f.lblCurrentDateTime, f.lblChatStartDateTime, f.lblLocalIP, f.lblLocalPort,
          f.lblRemoteIP, f.lblRemotePort, f.lblChatDuration, f.lblBytesSent, f.lblBytesReceived,
          f.lblColor, f.lblLocalNickname, f.lblRemoteNickname})
        label->clear();
}

// The fallback stands in only for a missing key. A value that is present but unreadable makes
// toBoolean throw, and the Failure leaves the start-up sequence.
bool readBoolean(const Parlavox& p, const Settings::Key& key, bool fallback) {
    const std::optional<QString> text = Settings::readPresent(p, key);
    return text ? Settings::toBoolean(*text) : fallback;
}

// The leading number of the text (leading spaces skipped, reading stops at the first character
// that cannot continue a number) equals 1: "1", "1.0" and "1x" are Greek, "1.5" and "x" are not.
bool readsAsGreek(const QString& text) {
    static const QRegularExpression leading(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = leading.match(text);
    return match.hasMatch() && QLocale::c().toDouble(match.captured(1)) == 1.0;
}

// Each part of the format is settled on its own: the stored value if the key is present, else what
// the dialogue box reports for its selection, else a fixed default. A file that holds only the
// font name therefore still takes its size and color from the box.
void readTypingFormat(Parlavox& p, RichTextBox& dialogue) {
    const std::optional<QString> name = Settings::readPresent(p, Settings::FontName);
    p.LocalFontName = name ? *name : dialogue.SelFontName().value_or(QStringLiteral("Tahoma"));
    p.LocalBold = readBoolean(p, Settings::FontBold, dialogue.SelBold().value_or(false));
    p.LocalItalic = readBoolean(p, Settings::FontItalic, dialogue.SelItalic().value_or(false));
    p.LocalStrikethrough =
        readBoolean(p, Settings::FontStrikethrough, dialogue.SelStrikeThru().value_or(false));
    p.LocalUnderline =
        readBoolean(p, Settings::FontUnderline, dialogue.SelUnderline().value_or(false));
    const std::optional<QString> color = Settings::readPresent(p, Settings::FontColor);
    p.LocalColor = color ? Settings::toColor(*color) : dialogue.SelColor().value_or(0);
    const std::optional<QString> size = Settings::readPresent(p, Settings::FontSize);
    // A stored "10" gives 10 points; 7.8 is used only when the key is missing and the box reports
    // no size.
    p.LocalFontSize = size ? Settings::toSize(*size) : dialogue.SelFontSize().value_or(7.8);
}

// When the key is missing, the box keeps the background it already has.
void readBackColor(const Parlavox& p, const Settings::Key& key, RichTextBox& box) {
    const std::optional<QString> color = Settings::readPresent(p, key);
    if (color)
        box.setBackColor(Settings::toColor(*color));
}

// What a copy starts from before the settings file is read.
void resetCopy(Parlavox& p) {
    FrmMain& f = p.frmMain();
    SocketControl& socket = *f.sckControl;
    p.IsGreek = false;
    // The path has to be in SettingsFilePath before readSettings runs, because every read and
    // write of a key takes it from there.
    const QString settings = QDir(p.settingsFolder()).filePath(QStringLiteral("Parlavox.ini"));
    p.SettingsFilePath = settings;
    p.GreekHelpFile = QDir(p.programFolder()).filePath(QStringLiteral("ParlavoxGR.hlp"));
    p.EnglishHelpFile = QDir(p.programFolder()).filePath(QStringLiteral("ParlavoxUK.hlp"));
    p.ExitConfirmed = false;
    ShowConnectionStatus(p, socket);
    p.IdentificationText = BuildIdentificationText();
    p.RemoteNickname.clear();
    p.NextEntryIsRemote = false;
    p.NextEntryIsAction = false;
    // This empties all 51 entries, the first included, so the "0" in entry 0 has to be put back
    // afterwards.
    p.History.fill(QString());
    p.History[0] = QStringLiteral("0");
    p.HistoryUpFrom = 1;
    p.HistoryDownFrom = -1;
    p.LogFolder.clear();
    p.LogFileName.clear();
    p.MacrosFolder.clear();
    p.MacroToRun.clear();
    p.LogActive = false;
    // Only the height changes: the label becomes as tall as the picture and keeps its width.
    f.lblCopyright->resize(f.lblCopyright->width(), f.picCopyright->height());
    blankCaptions(f);
    socket.setProtocol(SocketControl::ProtocolValue::Tcp);
    for (RichTextBox* box : {f.rtbData, f.rtbCommands}) {
        box->setText(QString());
        box->setTextRTF(QString());
    }
    f.rtbCommands->setSelStart(f.rtbCommands->Text().length());
}

// Each switch is stored in the shared state and then shown on its menu item, so the two agree from
// the start. A value that cannot be converted throws out of here: what was set before it stays,
// and the settings after it are not read.
void readSettings(Parlavox& p) {
    FrmMain& f = p.frmMain();
    SocketControl& socket = *f.sckControl;
    p.IsGreek = readsAsGreek(Settings::read(p, Settings::Language));
    ApplyLanguage(p);
    // Kept aside until the end, because an empty nickname is replaced by the host name, which is
    // only asked of the socket further down.
    const QString nickname = Settings::read(p, Settings::Nickname);
    p.UseDateStamp = readBoolean(p, Settings::DateStamp, true);
    f.mnuToolsDate->setChecked(p.UseDateStamp);
    p.UseTimeStamp = readBoolean(p, Settings::TimeStamp, true);
    f.mnuToolsTime->setChecked(p.UseTimeStamp);
    p.AlwaysOnTop = readBoolean(p, Settings::AlwaysOnTop, false);
    f.mnuToolsAlwaysOnTop->setChecked(p.AlwaysOnTop);
    SetAlwaysOnTop(f, p.AlwaysOnTop);
    p.MapPort = readBoolean(p, Settings::PortMapping, false);
    f.mnuCommPortMapping->setChecked(p.MapPort);
    Encryption::setEncryptCalls(p, readBoolean(p, Settings::EncryptCalls, false));
    // The mark is taken from EncryptCalls after the call, not from the stored text, so it shows
    // the state that setEncryptCalls left.
    f.mnuCommEncrypt->setChecked(p.EncryptCalls);
    readTypingFormat(p, *f.rtbData);
    readBackColor(p, Settings::CommandsBackColor, *f.rtbCommands);
    readBackColor(p, Settings::DialogueBackColor, *f.rtbData);
    const QString logFolder = Settings::read(p, Settings::LogFolder);
    // Missing and empty read alike for this key, and both leave the folder empty as resetCopy set
    // it.
    if (!logFolder.isEmpty())
        p.LogFolder = logFolder;
    p.LogDialogue = readBoolean(p, Settings::LogDialogue, false);
    f.mnuFileLogRecord->setChecked(p.LogDialogue);
    const QString macrosFolder = Settings::read(p, Settings::MacrosFolder);
    if (!macrosFolder.isEmpty())
        p.MacrosFolder = macrosFolder;
    p.ShowNotificationText = readBoolean(p, Settings::NotificationText, true);
    f.mnuToolsNotificationText->setChecked(p.ShowNotificationText);
    p.LocalHostName = socket.LocalHostName();
    p.LocalIP = socket.LocalIP();
    f.lblLocalIP->setText(p.LocalIP);
    // Needs LocalHostName from above. The host name is used in memory only and is not written to
    // the settings file here.
    p.LocalNickname = nickname.isEmpty() ? p.LocalHostName : nickname;
    f.lblLocalNickname->setText(p.LocalNickname);
}

// The reset has to come first: it sets the settings path that the reading uses, and it would wipe
// the captions and folders that the reading fills in.
void runSequence(Parlavox& p) {
    resetCopy(p);
    readSettings(p);
}

} // namespace

QString BuildIdentificationText() {
    // The null characters are added separately because fromUtf16 stops at the first null it meets.
    // The result is 15 characters long: the 13 of the constant and one null at each end.
    return QChar(u'\0') + QString::fromUtf16(IdentificationConstant) + QChar(u'\0');
}

// Needs the window to exist already. A failure in the sequence is reported under this location
// code and not passed on, so the caller continues with whatever had been set by then.
void MainWindowLoad(Parlavox& p) {
    RunHandler(p, "203", Closing::None, [&] { runSequence(p); });
}
