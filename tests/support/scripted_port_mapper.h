// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/port_mapper.h"

#include <QList>
#include <QMap>
#include <QMutex>
#include <QWaitCondition>

#include <algorithm>
#include <deque>
#include <memory>

// A router for the tests, asked on the mapping thread: it answers each add with the next queued
// answer (no router when none is left), can hold its answers until released, and records every
// request. Copies share one router, so a test can keep its record after the copy that used it.
class ScriptedPortMapper : public PortMapper {
public:
    struct Request {
        enum class Kind { Add, Remove } kind;
        int port; // the internal port of an add, the public port of a removal
    };

    static Mapping mapped(const QString& publicAddress, int publicPort,
                          std::chrono::seconds lease = std::chrono::seconds(3600));
    static Mapping refused();

    void answer(const Mapping& mapping);
    // While held, an add waits before answering: the router has not answered yet.
    void hold();
    void release();

    QList<Request> requests() const;
    int adds() const;
    int removals() const;
    // The public ports mapped and not yet removed.
    QList<int> mappedPorts() const;

    Mapping add(int internalPort, std::chrono::seconds lease) override;
    void remove(const Mapping& mapping) override;

private:
    struct State {
        QMutex mutex;
        QWaitCondition released;
        bool held = false;
        std::deque<Mapping> answers;
        QList<Request> requests;
        QMap<int, Mapping> live; // by internal port
    };

    int count(Request::Kind kind) const;

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
