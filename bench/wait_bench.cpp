// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon a wait is shown (its status line and the yellow light) from the wait command, with the
// port mapping on while the home router answers slowly or never, beside the same wait with the
// mapping off, taking turns in one run. Then how long the desktop's own mapper takes to find out
// that there is no router: on a network where nothing answers, and with no network at all, each
// in a network namespace of its own so that nothing reaches this machine's network.
#include "bench_copy.h"
#include "bench_result.h"
#include "platform/label.h"
#include "platform/port_mapper.h"
#include "platform/shape.h"
#include "shell/frm_main.h"

#include <QApplication>
#include <QMutex>
#include <QWaitCondition>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Rounds = 300;
constexpr int SlowAnswerMs = 1000;

// A router that answers each request after a delay (or never), until the run is over.
class ScriptedRouter final : public PortMapper {
public:
    explicit ScriptedRouter(int delayMs)
        : delayMs_(delayMs) {}

    Mapping add(int internalPort, std::chrono::seconds lease) override {
        QMutexLocker lock(&mutex_);
        if (delayMs_ != 0 && !over_)
            released_.wait(&mutex_, delayMs_ < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                 : QDeadlineTimer(delayMs_));
        Mapping mapping;
        mapping.outcome = Outcome::Mapped;
        mapping.method = QStringLiteral("UPnP");
        mapping.publicAddress = QStringLiteral("203.0.113.5");
        mapping.publicPort = internalPort;
        mapping.internalPort = internalPort;
        mapping.lease = lease;
        return mapping;
    }
    void remove(const Mapping&) override {}

    // Every request still waiting, and every later one, is answered at once.
    void end() {
        QMutexLocker lock(&mutex_);
        over_ = true;
        released_.wakeAll();
    }

private:
    const int delayMs_; // 0: at once; negative: never
    QMutex mutex_;
    QWaitCondition released_;
    bool over_ = false;
};

struct Case {
    const char* name;
    std::unique_ptr<ScriptedRouter> router; // null: the mapping is off
    std::unique_ptr<BenchCopy> copy;
    std::vector<double> shown;
};

double percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::min(values.size() - 1, std::size_t(fraction * values.size()));
    return values[at];
}

bool waitShown(BenchCopy& copy) {
    const QString line =
        QStringLiteral("Local port: %1. Waiting for an incoming call...").arg(copy.p().LocalPort);
    return copy.p().IsWaiting && copy.f().shpStatus->FillColor() == OleColors::Yellow &&
           copy.f().lblStatus->text() == line;
}

// From the wait command to the wait shown, in milliseconds; negative when it was not shown.
double timeWait(BenchCopy& copy) {
    settle();
    const Clock::time_point start = Clock::now();
    copy.enter(QStringLiteral("/WAIT"));
    if (!runUntil([&] { return waitShown(copy); }, 10'000))
        return -1;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Discovery {
    bool measured = false;
    double ms = 0;
    PortMapper::Outcome outcome = PortMapper::Outcome::NoRouter;
    std::string why; // when not measured
};

// The desktop's mapper asked once in a child process in a network namespace of its own, set up by
// the commands given (run there); its time and outcome come back through a pipe.
Discovery discover(const char* network) {
    int channel[2];
    if (pipe(channel) != 0)
        return {false, 0, {}, "no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        double result[2] = {-1, 0};
        if (unshare(CLONE_NEWNET) == 0 && std::system(network) == 0) {
            RouterPortMapper mapper;
            const Clock::time_point start = Clock::now();
            const PortMapper::Mapping mapping = mapper.add(5000, std::chrono::seconds(3600));
            result[0] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            result[1] = double(int(mapping.outcome));
            mapper.remove(mapping);
        }
        (void)!write(channel[1], result, sizeof result);
        _exit(0);
    }
    close(channel[1]);
    double result[2] = {-1, 0};
    const bool read_ = child > 0 && read(channel[0], result, sizeof result) == sizeof result;
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    if (!read_ || result[0] < 0)
        return {false, 0, {}, "needs a network namespace (root)"};
    return {true, result[0], PortMapper::Outcome(int(result[1])), {}};
}

const char* outcomeName(PortMapper::Outcome outcome) {
    switch (outcome) {
    case PortMapper::Outcome::Mapped:
        return "mapped";
    case PortMapper::Outcome::Refused:
        return "refused";
    case PortMapper::Outcome::NoRouter:
        break;
    }
    return "no router";
}

void discoveryRow(const char* figure, const Discovery& discovery) {
    if (!discovery.measured) {
        BenchResult::reportRow("wait shown", figure, "not measured: " + discovery.why);
        return;
    }
    BenchResult::reportRow("wait shown", figure,
                           BenchResult::withUnit(discovery.ms, "ms") + " (" +
                               outcomeName(discovery.outcome) + ")");
}

} // namespace

int main(int argc, char** argv) {
    // Before Qt starts threads: each child is a copy of this process alone. A veth pair with
    // nothing behind it is a network where no router answers.
    const Discovery silent =
        discover("ip link set lo up && ip link add v0 type veth peer name v1 && "
                 "ip addr add 10.77.0.2/24 dev v0 && ip link set v0 up && ip link set v1 up && "
                 "ip route add default via 10.77.0.1");
    const Discovery isolated = discover("ip link set lo up");

    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::vector<Case> cases;
    cases.push_back({"off", nullptr, nullptr, {}});
    cases.push_back({"slow", std::make_unique<ScriptedRouter>(SlowAnswerMs), nullptr, {}});
    cases.push_back({"never", std::make_unique<ScriptedRouter>(-1), nullptr, {}});
    for (Case& c : cases) {
        c.copy = std::make_unique<BenchCopy>(
            QStringLiteral("Waiter"), c.router ? QStringLiteral("PortMapping=True\n") : QString(),
            c.router.get());
    }
    for (int round = 0; round < Rounds; ++round) {
        for (Case& c : cases) {
            const double ms = timeWait(*c.copy);
            if (ms < 0) {
                std::fprintf(stderr, "the wait of case %s was not shown\n", c.name);
                return 1;
            }
            c.shown.push_back(ms);
            c.copy->enter(QStringLiteral("/CANCEL"));
        }
    }

    // A router that answers at once: from the wait command to its answer on the status line.
    ScriptedRouter prompt(0);
    BenchCopy answered(QStringLiteral("Answered"), QStringLiteral("PortMapping=True\n"), &prompt);
    std::vector<double> answers;
    for (int round = 0; round < 50; ++round) {
        settle();
        const Clock::time_point start = Clock::now();
        answered.enter(QStringLiteral("/WAIT"));
        if (!runUntil([&] {
                return answered.f().lblStatus->text().startsWith(QStringLiteral("Public address"));
            })) {
            std::fprintf(stderr, "the router's answer was not shown\n");
            return 1;
        }
        answers.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        answered.enter(QStringLiteral("/CANCEL"));
    }
    for (Case& c : cases) {
        if (c.router)
            c.router->end();
    }

    std::printf("(%d waits of each kind, taking turns; the router answering slowly takes %d ms)\n",
                Rounds, SlowAnswerMs);
    const Case& off = cases[0];
    const auto compare = [&](const Case& on, const char* figure, double fraction) {
        const double measured = percentile(on.shown, fraction);
        const double floor = percentile(off.shown, fraction);
        BenchResult::costRow("wait shown", figure, BenchResult::withUnit(measured, "ms"),
                             BenchResult::withUnit(floor, "ms") + " off", measured / floor, 1.5);
    };
    compare(cases[1], "median, router answering after 1 s", 0.5);
    compare(cases[2], "median, router never answering", 0.5);
    compare(cases[2], "90th percentile, router never answering", 0.9);
    BenchResult::reportRow("wait shown", "wait to the router's answer shown (answering at once)",
                           BenchResult::withUnit(percentile(answers, 0.5), "ms"));
    discoveryRow("discovery, nothing answers on the network", silent);
    discoveryRow("discovery, no network at all", isolated);
    return 0;
}
