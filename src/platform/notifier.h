// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A message for the person outside the window, with the one thing they can do with it: click it.
struct DesktopNotification {
    QString summary;
    QString body;
    // The label of clicking, for servers that show the default action as a button.
    QString openLabel;

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

// What draws the person's eye to a window that is not in front: a notification on the desktop
// and the window's urgency hint, which the taskbar marks. Neither may ever hold the program up.
class Notifier : public QObject {
    Q_OBJECT

public:
    // Shows the notification in place of this notifier's last one, so that they do not pile up.
    virtual void notify(const DesktopNotification& notification) = 0;
    // Takes this notifier's notification away, if it is still shown.
    virtual void withdraw() = 0;
    // Sets the window's urgency hint until the window is activated.
    virtual void alert(QWidget& window) = 0;

signals:
    // The person clicked the notification.
    void clicked();
};
