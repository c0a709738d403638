// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_notifier.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");

QDBusMessage methodCall(const QString& method) {
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

DesktopNotifier::DesktopNotifier(QString appName, QString desktopEntry, QString iconName)
    : appName_(std::move(appName))
    , desktopEntry_(std::move(desktopEntry))
    , iconName_(std::move(iconName)) {}

void DesktopNotifier::notify(const DesktopNotification& notification) {
    if (!connectBus())
        return;
    waiting_ = notification;
    withdrawOnAnswer_ = false;
    if (busy_)
        newerWaiting_ = true;
    else
        sendNext();
}

void DesktopNotifier::withdraw() {
    waiting_.reset();
    if (busy_) {
        // The id of a notification on its way is known only from its answer, so the closing is
        // left to answered().
        withdrawOnAnswer_ = true;
        return;
    }
    close(shownId_);
    shownId_ = 0;
}

void DesktopNotifier::alert(QWidget& window) {
    QApplication::alert(&window);
}

void DesktopNotifier::actionInvoked(uint id, const QString& actionKey) {
    // The service's signals can concern other programs' notifications, so the id must match; 0
    // stands for none shown and is ruled out first.
    if (id != 0 && id == shownId_ && actionKey == DefaultAction)
        emit clicked();
}

void DesktopNotifier::notificationClosed(uint id, uint) {
    if (id == shownId_)
        shownId_ = 0;
}

// The bus is reached on the first notification, not at start-up, and only once.
bool DesktopNotifier::connectBus() {
    if (bus_)
        return bus_->isConnected();
    bus_ = QDBusConnection::sessionBus();
    if (!bus_->isConnected())
        return false;
    bus_->connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(actionInvoked(uint, QString)));
    bus_->connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(notificationClosed(uint, uint)));
    return true;
}

void DesktopNotifier::sendNext() {
    if (!waiting_)
        return;
    busy_ = true;
    newerWaiting_ = false;
    if (!capabilities_)
        return askCapabilities();
    const DesktopNotification next = *waiting_;
    waiting_.reset();
    sendNotify(next);
}

// Whether the body is read as markup decides how its text must be written.
void DesktopNotifier::askCapabilities() {
    auto* watcher =
        new QDBusPendingCallWatcher(bus_->asyncCall(methodCall(QStringLiteral("GetCapabilities"))));
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            &DesktopNotifier::capabilitiesAnswered);
}

void DesktopNotifier::capabilitiesAnswered(QDBusPendingCallWatcher* watcher) {
    // Deleted later, not at once, because the watcher is still emitting finished(); it has no
    // parent that would free it.
    watcher->deleteLater();
    const QDBusPendingReply<QStringList> reply = *watcher;
    if (reply.isError())
        return unanswered();
    capabilities_ = reply.value();
    answered();
}

void DesktopNotifier::sendNotify(const DesktopNotification& notification) {
    const bool markup = capabilities_->contains(QStringLiteral("body-markup"));
    // The service expects the urgency as a byte, hence the uchar; 1 is normal.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), desktopEntry_},
                            {QStringLiteral("urgency"), QVariant::fromValue(uchar(1))}};
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    // Order and types are those of the service's Notify method. With shownId_ 0 the service opens
    // a new notification, with 7 it replaces number 7; the final -1 leaves the display time to the
    // service.
    call << appName_ << shownId_ << iconName_ << notification.summary
         << (markup ? notification.body.toHtmlEscaped() : notification.body)
         << QStringList{DefaultAction, notification.openLabel} << hints << qint32(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus_->asyncCall(call));
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DesktopNotifier::notifyAnswered);
}

void DesktopNotifier::notifyAnswered(QDBusPendingCallWatcher* watcher) {
    watcher->deleteLater();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError())
        return unanswered();
    shownId_ = reply.value();
    answered();
}

// No service answers (there is none, or it has gone): what was asked is dropped, and the next
// notification asks a service again from the start. One given while the call was on its way asks
// at once, as a service may have come meanwhile.
void DesktopNotifier::unanswered() {
    busy_ = false;
    capabilities_.reset();
    withdrawOnAnswer_ = false;
    if (!newerWaiting_)
        return waiting_.reset();
    sendNext();
}

// A withdrawal asked for meanwhile comes before whatever waits.
void DesktopNotifier::answered() {
    busy_ = false;
    if (!withdrawOnAnswer_)
        return sendNext();
    withdrawOnAnswer_ = false;
    withdraw();
}

void DesktopNotifier::close(uint id) {
    if (id == 0 || !bus_ || !bus_->isConnected())
        return;
    QDBusMessage call = methodCall(QStringLiteral("CloseNotification"));
    call << id;
    bus_->asyncCall(call);
}
