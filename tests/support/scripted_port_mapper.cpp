// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_port_mapper.h"

#include <QMutexLocker>

// Plays a router whose answers a test queues in advance. Requests, queued answers, live mappings
// and the hold flag sit in one shared state behind a mutex, so a test can steer and inspect it
// while another thread waits in add(). Each add() is recorded, waits while the router is held,
// then takes the next answer; successful mappings stay live until remove().
PortMapper::Mapping ScriptedPortMapper::mapped(const QString& publicAddress, int publicPort,
                                               std::chrono::seconds lease) {
    Mapping mapping;
    mapping.outcome = Outcome::Mapped;
    mapping.method = QStringLiteral("UPnP");
    mapping.publicAddress = publicAddress;
    mapping.publicPort = publicPort;
    mapping.lease = lease;
    return mapping;
}

PortMapper::Mapping ScriptedPortMapper::refused() {
    Mapping mapping;
    mapping.outcome = Outcome::Refused;
    mapping.method = QStringLiteral("UPnP");
    mapping.detail = QStringLiteral("UPnP 501 Action Failed");
    return mapping;
}

void ScriptedPortMapper::answer(const Mapping& mapping) {
    QMutexLocker lock(&state_->mutex);
    state_->answers.push_back(mapping);
}

void ScriptedPortMapper::hold() {
    QMutexLocker lock(&state_->mutex);
    state_->held = true;
}

void ScriptedPortMapper::release() {
    QMutexLocker lock(&state_->mutex);
    state_->held = false;
    // Wakes every waiting add(), since more than one may be blocked.
    state_->released.wakeAll();
}

QList<ScriptedPortMapper::Request> ScriptedPortMapper::requests() const {
    QMutexLocker lock(&state_->mutex);
    return state_->requests;
}

int ScriptedPortMapper::adds() const {
    return count(Request::Kind::Add);
}

int ScriptedPortMapper::removals() const {
    return count(Request::Kind::Remove);
}

int ScriptedPortMapper::count(Request::Kind kind) const {
    QMutexLocker lock(&state_->mutex);
    return int(std::count_if(state_->requests.begin(), state_->requests.end(),
                             [kind](const Request& r) { return r.kind == kind; }));
}

QList<int> ScriptedPortMapper::mappedPorts() const {
    QMutexLocker lock(&state_->mutex);
    QList<int> ports;
    // live is keyed by internal port, but the ports listed are the public ones.
    for (const Mapping& mapping : state_->live)
        ports << mapping.publicPort;
    return ports;
}

// A port asked for again while it is mapped is a renewal, which the router grants.
PortMapper::Mapping ScriptedPortMapper::add(int internalPort, std::chrono::seconds) {
    QMutexLocker lock(&state_->mutex);
    // Recorded before the wait, so a test can see the request while the router still holds it.
    state_->requests.append({Request::Kind::Add, internalPort});
    // Waiting gives up the mutex, so release() can get in. The flag is tested again after each
    // wake-up, because hold() may have been called anew.
    while (state_->held)
        state_->released.wait(&state_->mutex);
    Mapping mapping;
    // A queued answer comes before a renewal, so a test can refuse a port that is already mapped;
    // the earlier live entry then stays. With neither, the mapping keeps its default outcome.
    if (!state_->answers.empty()) {
        mapping = state_->answers.front();
        state_->answers.pop_front();
    } else if (state_->live.contains(internalPort)) {
        mapping = state_->live.value(internalPort);
    }
    // Queued answers carry no internal port of this request, so it is filled in before the mapping
    // is stored. If port 1234 is answered with public port 5000, a later request for 1234 with an
    // empty queue gets 5000 again.
    mapping.internalPort = internalPort;
    if (mapping.outcome == Outcome::Mapped)
        state_->live.insert(internalPort, mapping);
    return mapping;
}

void ScriptedPortMapper::remove(const Mapping& mapping) {
    QMutexLocker lock(&state_->mutex);
    // A removal is recorded by its public port, an add by its internal one. Removing a port that
    // is not live changes nothing but the record.
    state_->requests.append({Request::Kind::Remove, mapping.publicPort});
    state_->live.remove(mapping.internalPort);
}
