// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "port_mapping.h"

#include <QTimer>

using Mapping = PortMapper::Mapping;

// Lives on the mapping thread and holds what the router has mapped there.
class PortMapping::Worker : public QObject {
public:
    explicit Worker(PortMapper& mapper)
        : mapper_(mapper) {
        // Single shot, because the router may grant a different lease each time; scheduleRenewal()
        // sets the next interval.
        renewal_.setSingleShot(true);
        connect(&renewal_, &QTimer::timeout, this, &Worker::renew);
    }

    Mapping open(int port) {
        // The earlier mapping goes first, so the worker holds at most one. If the new request
        // fails, none is held and no renewal is due.
        close();
        const Mapping mapping = mapper_.add(port, Lease);
        if (mapping.outcome == PortMapper::Outcome::Mapped) {
            mapped_ = mapping;
            scheduleRenewal();
        }
        return mapping;
    }

    void close() {
        renewal_.stop();
        if (!mapped_)
            return;
        mapper_.remove(*mapped_);
        mapped_.reset();
    }

private:
    // A renewal the router turns down is tried again later: it may only have been restarting.
    void renew() {
        if (!mapped_)
            return;
        const Mapping mapping = mapper_.add(mapped_->internalPort, Lease);
        // On failure the old mapping is kept, so the next try still has its port and close() still
        // has something to remove.
        if (mapping.outcome == PortMapper::Outcome::Mapped)
            mapped_ = mapping;
        scheduleRenewal();
    }

    void scheduleRenewal() {
        // A lease of zero cannot be halved into a useful interval, so the one asked for stands in:
        // 3600 seconds gives a renewal after 1800.
        const std::chrono::seconds lease = mapped_->lease.count() > 0 ? mapped_->lease : Lease;
        renewal_.start(std::chrono::duration_cast<std::chrono::milliseconds>(lease) / 2);
    }

    PortMapper& mapper_;
    // A child of the worker, so moveToThread() takes it along; a timer must be started and stopped
    // on its own thread.
    QTimer renewal_{this};
    std::optional<Mapping> mapped_;
};

PortMapping::PortMapping(PortMapper& mapper, QObject* parent)
    : QObject(parent)
    , mapper_(mapper) {}

PortMapping::~PortMapping() {
    if (!worker_)
        return;
    // Runs after the requests already queued, so a mapping made by a late open() is removed too.
    // The worker is deleted only once its thread has ended.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->close(); }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void PortMapping::open(int port) {
    if (!worker_) {
        worker_ = new Worker(mapper_);
        worker_->moveToThread(&thread_);
        thread_.setObjectName(QStringLiteral("port mapping"));
        thread_.start();
    }
    const quint64 generation = ++generation_;
    current_.reset();
    QMetaObject::invokeMethod(
        worker_,
        [this, worker = worker_, generation, port] {
            // Runs on the mapping thread; the result is queued back, so current_ and generation_
            // are touched only on this object's thread and need no lock.
            const Mapping mapping = worker->open(port);
            QMetaObject::invokeMethod(
                this, [this, generation, mapping] { take(generation, mapping); },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void PortMapping::close() {
    ++generation_;
    current_.reset();
    if (worker_)
        QMetaObject::invokeMethod(
            worker_, [worker = worker_] { worker->close(); }, Qt::QueuedConnection);
}

void PortMapping::take(quint64 generation, const Mapping& mapping) {
    // After open(5000) and open(6000), the first answer carries 1 while generation_ is 2, and is
    // dropped.
    if (generation != generation_)
        return;
    if (mapping.outcome == PortMapper::Outcome::Mapped)
        current_ = mapping;
    emit answered(mapping);
}
