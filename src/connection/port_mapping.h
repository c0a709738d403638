// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/port_mapper.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <optional>

// Keeps the port of a wait forwarded by the home router while the wait, and the chat that comes
// of it, last: asked for when the wait starts, asked again before its lease ends, removed when
// the copy returns to idle and, at the latest, when this object goes. The router is asked on a
// thread of its own, so a slow or silent one never holds up the window.
class PortMapping : public QObject {
    Q_OBJECT

public:
    // The lease asked for; a mapping is asked for again when half of its lease has passed.
    static constexpr std::chrono::seconds Lease{3600};

    explicit PortMapping(PortMapper& mapper, QObject* parent = nullptr);
    // Waits until the router has been asked to remove what is still mapped.
    ~PortMapping() override;
    PortMapping(const PortMapping&) = delete;
    PortMapping& operator=(const PortMapping&) = delete;

    // Asks for the port; the router's answer comes as answered(), unless close() or another
    // open() has come first.
    void open(int port);
    void close();
    // The mapping of the port last opened, once the router has made it.
    const std::optional<PortMapper::Mapping>& current() const { return current_; }

signals:
    void answered(const PortMapper::Mapping& mapping);

private:
    class Worker;

    void take(quint64 generation, const PortMapper::Mapping& mapping);

    PortMapper& mapper_;
    QThread thread_;
    Worker* worker_ = nullptr;
    // Grows with every open and close, so that the answer to an earlier request is dropped.
    quint64 generation_ = 0;
    std::optional<PortMapper::Mapping> current_;
};
