// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "connection/receive_buffer.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

class Parlavox;
class SocketControl;

// Carries what the peer sends from the socket through the receive buffer to the data-arrival
// steps. It hands over messages a slice of time at a time, so the window keeps answering during
// a burst, and it takes bytes from the socket only while the buffer has room, so a peer that
// sends faster than the program shows is held back by TCP instead of by memory.
//
// The dialogue keeps every message (the log and a saved dialogue hold the whole chat), and a
// shown character costs it about ten bytes of memory and its share of every new layout (a resize
// lays out the whole dialogue again). So a peer fills it no faster than a person could paste:
// after a first burst of ShownBurstBytes (a long paste, a quick exchange, shown at once), at
// most ShownBytesPerSecond. The rest waits in TCP, which slows the peer; nothing is dropped, and
// the pump holds at most HeldAheadBytes or one unfinished message up to its bound, and one read
// from the socket.
class ArrivalPump : public QObject {
    Q_OBJECT

public:
    using Clock = ReceiveBuffer::Clock;

    static constexpr qint64 ShownBurstBytes = 4 * 1024 * 1024;
    // Whole messages held beyond this wait in TCP until their turn comes.
    static constexpr qsizetype HeldAheadBytes = 256 * 1024;

    // Where the bytes and the time come from: the socket and the steady clock, unless a fuzzer
    // without a network hands over bytes and a time of its own.
    struct Source {
        std::function<QByteArray()> bytes;
        std::function<Clock::time_point()> now;
    };

    // The copy owns its pump, made with its window; the pump reads the window's socket.
    ArrivalPump(Parlavox& p, SocketControl& socket);

    void setSource(Source source);

    // The socket's DataArrival event.
    void dataArrived();
    // A connection begins or ends: nothing held from the last one is handled.
    void reset();
    // The peer has gone: everything it sent is handled first, then `closing` runs.
    void finishThen(std::function<void()> closing);

    const ReceiveBuffer& buffer() const { return buffer_; }

private:
    void pump();
    void handleSlice(quint64 generation);
    QString decode(const QByteArray& message);
    void pull();
    void armQuietTimer();
    void fillAllowance();
    bool hasAllowance();
    void waitForAllowance();
    void closeIfFinished(quint64 generation);
    void tellDropped(qint64 bytes);

    Parlavox& p_;
    SocketControl& socket_;
    Source source_;
    ReceiveBuffer buffer_;
    QTimer quiet_;
    QTimer next_;
    QTimer paced_;
    // The bytes the peer may still have shown, counted from when it was last worked out.
    qint64 allowance_ = 0;
    Clock::time_point allowanceAt_{};
    bool running_ = false;
    bool arrivedMeanwhile_ = false;
    // Grows with every reset, so that a slice stops once its connection is gone.
    quint64 generation_ = 0;
    std::function<void()> closing_;
};
