// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes a peer may send, in any pieces and with any pauses between them, carried through the
// copy's own receive path: the socket's DataArrival event, the arrival pump and its receive
// buffer, the data-arrival handling and the dialogue box, then the peer goes (the Closed event).
// Nothing may crash, hang or keep memory from one input to the next. First the pieces meet the
// decision a listening copy makes from a caller's first bytes: taken piece by piece, it never
// changes once made, calls exactly the callers whose first two bytes open a TLS handshake record
// encrypted, and is made by the time the caller has had its time to speak.
//
// The first byte sets the copy's state, the second the number of pieces; each piece then takes a
// byte: its length and the pause before it. The rest is what the peer sends.
#include "connection/arrival_pump.h"
#include "core/parlavox.h"
#include "default_answers.h"
#include "offscreen_application.h"
#include "platform/label.h"
#include "platform/rich_text_box.h"
#include "platform/socket_control.h"
#include "platform/tls_opening.h"
#include "scratch_folder.h"
#include "shell/frm_main.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>

namespace {

using Clock = ArrivalPump::Clock;
using std::chrono::milliseconds;

// A fresh copy now and then keeps whatever a copy gathers beyond its shared state bounded.
constexpr int InputsPerCopy = 2000;
constexpr int MaxPieces = 15;
// Enough rounds of events for the pump to hand over everything left once the peer has gone.
constexpr int MaxFinishingRounds = 100;

// No pause, a short one, one within the quiet period, or one past it.
constexpr milliseconds Pauses[] = {milliseconds(0), milliseconds(1), milliseconds(500),
                                   milliseconds(2500)};

struct Piece {
    QByteArray bytes;
    milliseconds pause;
};

// The copy lives on to the end, as in the program; its folder goes when the run ends.
class Fixture {
public:
    explicit Fixture(const QString& folder)
        : folder_(folder) {
        QDir(folder_).mkpath(QStringLiteral("macros"));
        QDir(folder_).mkpath(QStringLiteral("logs"));
        QFile settings(QDir(folder_).filePath(QStringLiteral("Parlavox.ini")));
        if (!settings.open(QIODevice::WriteOnly))
            std::abort();
        settings.write(QStringLiteral("[General]\nLanguage=0\nNickname=Fuzz\nMacrosfolder=%1/"
                                      "macros/\n[Logging]\nLogdialogue=True\nLogfolder=%1/logs/\n")
                           .arg(folder_)
                           .toUtf8());
    }

    void run(std::uint8_t state, std::deque<Piece> pieces) {
        if (!copy_ || ++inputs_ > InputsPerCopy)
            makeCopy();
        reset(state);
        FrmMain& f = copy_->frmMain();
        ArrivalPump& pump = copy_->arrivalPump();
        while (!pieces.empty() && !copy_->isEnded()) {
            now_ += pieces.front().pause;
            arrived_ += pieces.front().bytes;
            pieces.pop_front();
            emit f.sckControl->DataArrival(int(arrived_.size()));
        }
        if (!copy_->isEnded())
            finish(pump);
        // A copy the input ended (an error answered with Yes) is replaced by the next input.
        if (copy_->isEnded())
            copy_.reset();
    }

private:
    // The peer goes: what it sent is handled first, then the connection ends.
    void finish(ArrivalPump& pump) {
        emit copy_->frmMain().sckControl->Closed();
        for (int round = 0; round < MaxFinishingRounds && !pump.buffer().isEmpty(); ++round)
            QCoreApplication::processEvents();
    }

    void makeCopy() {
        copy_.reset();
        Services services;
        services.prompter = &answers_;
        services.dialogs = &answers_;
        services.help = &answers_;
        services.registry = &answers_;
        services.starter = &answers_;
        services.programFolder = folder_;
        services.settingsFolder = folder_;
        copy_ = std::make_unique<Parlavox>(services);
        copy_->start();
        QCoreApplication::processEvents();
        // The chat clock ticks in real time, which would make a run depend on the machine.
        copy_->frmMain().tmrTimer->stop();
        copy_->arrivalPump().setSource(
            {[this] { return std::exchange(arrived_, {}); }, [this] { return now_; }});
        started_ = *copy_;
        inputs_ = 1;
    }

    // Every input meets the copy as it was after start-up, in the state the input chooses.
    void reset(std::uint8_t state) {
        Parlavox& p = *copy_;
        FrmMain& f = p.frmMain();
        static_cast<SharedState&>(p) = started_;
        p.IsWaiting = (state & 3) == 1;
        p.IsCalling = (state & 3) == 2;
        p.IsConnected = (state & 3) == 3;
        p.IsGreek = state & 4;
        p.UseDateStamp = state & 8;
        p.UseTimeStamp = state & 16;
        p.LogDialogue = state & 32;
        p.LogActive = p.IsConnected;
        p.RemoteNickname = QStringLiteral("Peer");
        p.LogFileName = p.RemoteNickname;
        f.rtbData->setText(QString());
        f.lblBytesReceived->Tag = QStringLiteral("0");
        f.lblBytesSent->Tag = QStringLiteral("0");
        p.arrivalPump().reset();
        arrived_.clear();
        QDir logs(QDir(folder_).filePath(QStringLiteral("logs")));
        for (const QString& name : logs.entryList(QDir::Files | QDir::Hidden))
            logs.remove(name);
    }

    QString folder_;
    DefaultAnswers answers_;
    std::unique_ptr<Parlavox> copy_;
    SharedState started_;
    int inputs_ = 0;
    QByteArray arrived_;
    Clock::time_point now_{};
};

void checkOpening(const std::deque<Piece>& pieces) {
    using TlsOpening::Kind;
    QByteArray first;
    Kind decided = Kind::Undecided;
    for (const Piece& piece : pieces) {
        first += piece.bytes;
        const Kind now = TlsOpening::of(first.left(TlsOpening::BytesLooked), false);
        if (decided != Kind::Undecided && now != decided)
            std::abort();
        decided = now;
    }
    const Kind atLast = TlsOpening::of(first.left(TlsOpening::BytesLooked), true);
    const bool handshake = first.size() >= 2 && first.at(0) == 0x16 && first.at(1) == 0x03;
    if (atLast == Kind::Undecided || (atLast == Kind::Encrypted) != handshake ||
        (decided != Kind::Undecided && atLast != decided))
        std::abort();
}

std::unique_ptr<QTemporaryDir> folder;
Fixture* fixture = nullptr;

std::deque<Piece> cut(const std::uint8_t* data, std::size_t size) {
    std::deque<Piece> pieces;
    if (size == 0)
        return pieces;
    const std::size_t count = std::min<std::size_t>(data[0] % (MaxPieces + 1), size - 1);
    const std::uint8_t* lengths = data + 1;
    const char* bytes = reinterpret_cast<const char*>(lengths + count);
    std::size_t left = size - 1 - count;
    for (std::size_t i = 0; i < count && left > 0; ++i) {
        const std::size_t length = std::min<std::size_t>((lengths[i] & 0x3F) + 1, left);
        pieces.push_back({QByteArray(bytes, qsizetype(length)), Pauses[lengths[i] >> 6]});
        bytes += length;
        left -= length;
    }
    if (left > 0)
        pieces.push_back({QByteArray(bytes, qsizetype(left)), milliseconds(0)});
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startOffscreenApplication();
    folder = makeScratchFolder();
    fixture = new Fixture(folder->path());
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    std::deque<Piece> pieces = cut(data + 1, size - 1);
    checkOpening(pieces);
    fixture->run(data[0], std::move(pieces));
    return 0;
}
