// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peer_notifications.h"

#include "core/parlavox.h"
#include "platform/line_breaks.h"
#include "platform/rtf_reader.h"
#include "shell/frm_main.h"

#include <QApplication>

namespace PeerNotifications {

namespace {

// Both texts must end in a null character, since fromUtf16 is given no length.
QString inLanguage(bool greek, const char16_t* english, const char16_t* greekText) {
    return QString::fromUtf16(greek ? greekText : english);
}

QString openLabel(bool greek) {
    return inLanguage(greek, u"Show", u"Εμφάνιση");
}

// A long paste is cut where the notification has room, and says it goes on.
QString shortened(QString text) {
    text.replace(LineBreaks::CrLf, QStringLiteral("\n"));
    if (text.size() <= MaxBodyLength)
        return text;
    text.truncate(MaxBodyLength - 1);
    // A character held in two UTF-16 units is not cut in half.
    if (text.back().isHighSurrogate())
        text.chop(1);
    return text + QChar(0x2026);
}

} // namespace

std::optional<DesktopNotification> forIncomingCall(const Situation& situation,
                                                   const QString& callerIp) {
    if (situation.inFront)
        return std::nullopt;
    const bool greek = situation.greek;
    return DesktopNotification{
        inLanguage(greek, u"Incoming call from ", u"Εισερχόμενη κλήση από ") + callerIp,
        inLanguage(greek, u"Will you accept it?", u"Θα την αποδεχθείτε;"), openLabel(greek)};
}

std::optional<DesktopNotification> forMessage(const Situation& situation, const QString& nickname,
                                              const QString& address, const QString& text) {
    if (situation.inFront)
        return std::nullopt;
    const bool greek = situation.greek;
    const QString body = situation.showText && !text.isEmpty()
                             ? shortened(text)
                             : inLanguage(greek, u"New message.", u"Νέο μήνυμα.");
    return DesktopNotification{nickname.isEmpty() ? address : nickname, body, openLabel(greek)};
}

} // namespace PeerNotifications

namespace {

// The active window may be the main window or one of the copy's own dialogs and windows.
bool belongsTo(const QWidget& window, const QWidget* widget) {
    // Climbs from the widget through its parents; a null widget, as when no window of the program
    // is active, gives false.
    for (; widget; widget = widget->parentWidget()) {
        if (widget == &window)
            return true;
    }
    return false;
}

PeerNotifications::Situation situationOf(Parlavox& p) {
    FrmMain& f = p.frmMain();
    const bool inFront = !f.isMinimized() && belongsTo(f, QApplication::activeWindow());
    return {inFront, p.IsGreek, p.ShowNotificationText};
}

void tell(Parlavox& p, const std::optional<DesktopNotification>& notification) {
    if (!notification)
        return;
    p.notifier().notify(*notification);
    p.notifier().alert(p.frmMain());
}

void bringToFront(Parlavox& p) {
    FrmMain& f = p.frmMain();
    // Clears only the minimised bit, so a maximised window comes back maximised.
    f.setWindowState(f.windowState() & ~Qt::WindowMinimized);
    f.raise();
    f.activateWindow();
    QWidget* question = QApplication::activeModalWidget();
    if (!belongsTo(f, question))
        return;
    // Raised after the main window, which would otherwise cover the question that blocks it.
    question->raise();
    question->activateWindow();
}

} // namespace

void NotifyIncomingCall(Parlavox& p, const QString& callerIp) {
    tell(p, PeerNotifications::forIncomingCall(situationOf(p), callerIp));
}

void WithdrawIncomingCall(Parlavox& p) {
    p.notifier().withdraw();
}

void NotifyMessage(Parlavox& p, const QString& rtf) {
    // Checked before the RTF is read, which spares the parsing when nothing will be shown.
    const PeerNotifications::Situation situation = situationOf(p);
    if (rtf.isEmpty() || situation.inFront)
        return;
    // The body shows only the message's beginning: a long message costs no more to read than
    // a short one.
    const QString text =
        situation.showText
            ? Rtf::read(QStringView(rtf).left(PeerNotifications::MaxRtfRead)).plainText()
            : QString();
    tell(p, PeerNotifications::forMessage(situation, p.RemoteNickname, p.RemoteIP, text));
}

void WirePeerNotifications(Parlavox& p) {
    // Each call adds another connection, so one call per program is enough; it ends when p is
    // destroyed.
    QObject::connect(&p.notifier(), &Notifier::clicked, &p, [&p] { bringToFront(p); });
}
