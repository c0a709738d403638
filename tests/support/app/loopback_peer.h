// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;
class SocketControl;

// The far end of a copy's socket for a test: a server on 127.0.0.1 with a port the system
// chooses, which the copy's socket calls, so that the socket reports itself connected. What the
// copy sends is collected, decoded as the wire carries it (Windows-1253).
class LoopbackPeer : public QObject {
    Q_OBJECT

public:
    LoopbackPeer();

    // Connects the socket here and waits until both ends see the connection; false on timeout.
    bool connect(SocketControl& socket);
    // Everything received since the last take.
    QString take();
    // Waits until something has arrived since the last take; false on timeout.
    bool waitForData();

private:
    QTcpServer server_;
    QTcpSocket* accepted_ = nullptr;
    QByteArray received_;
};
