// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loopback_peer.h"

#include "platform/code_page.h"
#include "platform/socket_control.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

// Gives a socket under test a real TCP server on the local host to call. Once connected, arriving
// bytes are appended to received_ from the event loop, where waitForData() watches for them and
// take() decodes and empties them.
LoopbackPeer::LoopbackPeer() {
    server_.listen(QHostAddress::LocalHost, 0);
}

bool LoopbackPeer::connect(SocketControl& socket) {
    socket.setRemoteHost(QStringLiteral("127.0.0.1"));
    socket.setRemotePort(server_.serverPort());
    socket.Connect();
    if (!server_.waitForNewConnection(5000))
        return false;
    accepted_ = server_.nextPendingConnection();
    QObject::connect(accepted_, &QTcpSocket::readyRead, this,
                     [this] { received_ += accepted_->readAll(); });
    // The server side can accept before the calling socket has handled its own connected event, so
    // that side is awaited too.
    return QTest::qWaitFor([&] { return socket.State() == SocketControl::sckConnected; }, 5000);
}

QString LoopbackPeer::take() {
    // One turn of the event loop lets bytes that have already arrived reach received_ first.
    QTest::qWait(0);
    const QString text = CodePage::greek().decode(received_);
    received_.clear();
    return text;
}

bool LoopbackPeer::waitForData() {
    if (!accepted_)
        return false;
    return QTest::qWaitFor([&] { return !received_.isEmpty(); }, 5000);
}
