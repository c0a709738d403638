// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notifier.h"

#include <QDBusConnection>
#include <QStringList>

#include <optional>

class QDBusPendingCallWatcher;

// Notifications through the freedesktop notification service on the session bus, and the urgency
// hint through Qt. Every call is asynchronous and at most one is on its way at a time: while it
// is, only the newest notification waits, so that a burst of messages costs the bus one call.
// Without a bus or a service there is silently nothing.
class DesktopNotifier final : public Notifier {
    Q_OBJECT

public:
    // The application's name, its desktop entry's name (without ".desktop") and its icon's name.
    DesktopNotifier(QString appName, QString desktopEntry, QString iconName);

    void notify(const DesktopNotification& notification) override;
    void withdraw() override;
    void alert(QWidget& window) override;

private slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    bool connectBus();
    void sendNext();
    void askCapabilities();
    void capabilitiesAnswered(QDBusPendingCallWatcher* watcher);
    void sendNotify(const DesktopNotification& notification);
    void notifyAnswered(QDBusPendingCallWatcher* watcher);
    void answered();
    void unanswered();
    void close(uint id);

    QString appName_;
    QString desktopEntry_;
    QString iconName_;
    std::optional<QDBusConnection> bus_;
    std::optional<QStringList> capabilities_;
    std::optional<DesktopNotification> waiting_;
    bool busy_ = false;
    // A notification was given while the call on its way was for an older one.
    bool newerWaiting_ = false;
    // The server's id of the notification shown last; 0 while there is none.
    uint shownId_ = 0;
    bool withdrawOnAnswer_ = false;
};
