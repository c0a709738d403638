// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up time of the built program, from the moment it is started to the moment its main
// window is shown, beside a minimal Qt window with the same elements (bench/minimal_window.cpp)
// started the same way in the same run. Both programs run unchanged, nothing injected: each is a
// child process on an X server of the benchmark's own (Xvfb, no window manager, so a window is
// shown the moment its program maps it), and the benchmark, an X client too, watches the root
// window for the map of a top-level window whose _NET_WM_PID is the child's. Peak memory is the
// child's high-water mark (ru_maxrss from wait4, the VmHWM of /proc) over its whole run: shown for
// half a second, then ended with SIGTERM as the end of a session would.
#include "bench_result.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Rounds = 10; // measured starts of each program, after one warm-up start
constexpr auto ShownFor = std::chrono::milliseconds(500);
constexpr auto MapTimeout = std::chrono::seconds(30);

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Thrown rather than exiting, so that the X server and the folder go on the way out.
struct Failed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const std::string& why) {
    throw Failed(why);
}

// The text argv and envp of posix_spawn point into.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

// Starts a program with its output thrown away; every descriptor without close-on-exec stays open
// in it, so that Xvfb can tell its display on the pipe given to it.
pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::vector<char*> argv = pointers(arguments);
    const std::vector<char*> envp = pointers(environment);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot start " + arguments[0] + ": " + std::strerror(error));
    return pid;
}

struct Ended {
    int status = 0;
    long peakKiB = 0;
};

Ended waitFor(pid_t pid) {
    Ended ended;
    rusage usage{};
    if (wait4(pid, &ended.status, 0, &usage) != pid)
        fail("lost a child process");
    ended.peakKiB = usage.ru_maxrss;
    return ended;
}

// Asks the child to end as the session would, and takes it down if it does not within seconds.
Ended endChild(pid_t pid) {
    ::kill(pid, SIGTERM);
    const Clock::time_point asked = Clock::now();
    while (Clock::now() - asked < std::chrono::seconds(10)) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            return {status, usage.ru_maxrss};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    return waitFor(pid);
}

class XServer {
public:
    XServer() {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            fail("no pipe for Xvfb");
        fcntl(pipeEnds[0], F_SETFD, FD_CLOEXEC);
        // Xvfb picks a free display itself and writes its number to the descriptor it is given.
        pid_ = spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                      "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                     environment());
        close(pipeEnds[1]);
        std::string number;
        pollfd readable{pipeEnds[0], POLLIN, 0};
        char c = 0;
        while (poll(&readable, 1, 10'000) == 1 && read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeEnds[0]);
        if (number.empty())
            fail("Xvfb did not start (is the xvfb package installed?)");
        name_ = ":" + number;
    }
    ~XServer() {
        ::kill(pid_, SIGTERM);
        waitFor(pid_);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& name() const { return name_; }

private:
    static std::vector<std::string> environment() {
        std::vector<std::string> result;
        for (char** variable = environ; *variable; ++variable)
            result.emplace_back(*variable);
        return result;
    }

    pid_t pid_ = 0;
    std::string name_;
};

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // a window may be gone before its properties are read
}

// The benchmark's own connection, told of every top-level window that is mapped.
class MapWatcher {
public:
    explicit MapWatcher(const std::string& display)
        : display_(XOpenDisplay(display.c_str())) {
        if (!display_)
            fail("cannot open display " + display);
        XSetErrorHandler(ignoreErrors);
        pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~MapWatcher() { XCloseDisplay(display_); }
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    void forgetEarlierEvents() { XSync(display_, True); }

    // True when a window of the process is mapped before the deadline.
    bool waitForWindowOf(pid_t pid, Clock::time_point deadline) {
        while (Clock::now() < deadline) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && !event.xmap.override_redirect &&
                    processOf(event.xmap.window) == pid)
                    return true;
            }
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                fail("a program ended before it showed a window");
            pollfd readable{ConnectionNumber(display_), POLLIN, 0};
            poll(&readable, 1, 10);
        }
        return false;
    }

private:
    long processOf(Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &remaining, &data) == Success &&
            data && count == 1 && format == 32)
            pid = *reinterpret_cast<const long*>(data);
        if (data)
            XFree(data);
        return pid;
    }

    Display* display_;
    Atom pidAtom_ = None;
};

// A program folder as a person's copy has it: the program, its help files and settings that
// leave start-up nothing to ask; a home of its own for everything Qt keeps per user.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "parlavox-startup-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail("no temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "program" / "macros");
        fs::create_directories(root_ / "home");
        fs::create_directories(root_ / "runtime");
        fs::permissions(root_ / "runtime", fs::perms::owner_all);
        fs::copy_file(PARLAVOX_PROGRAM, program());
        for (const char* help : {"ParlavoxUK.hlp", "ParlavoxGR.hlp"})
            fs::copy_file(fs::path(PARLAVOX_HELP_DIR) / help, root_ / "program" / help);
        std::ofstream settings(root_ / "program" / "Parlavox.ini", std::ios::binary);
        settings << "[General]\r\nLanguage=0\r\nNickname=Bench\r\nMacrosfolder="
                 << (root_ / "program" / "macros").string() << "/\r\n[Logging]\r\n"
                 << "Logdialogue=False\r\n";
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string program() const { return (root_ / "program" / "Parlavox").string(); }

    std::vector<std::string> environment(const std::string& display) const {
        std::vector<std::string> result;
        for (char** variable = environ; *variable; ++variable) {
            const std::string text = *variable;
            const std::string name = text.substr(0, text.find('='));
            if (name != "DISPLAY" && name != "QT_QPA_PLATFORM" && name != "HOME" &&
                name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR" && name != "WAYLAND_DISPLAY")
                result.push_back(text);
        }
        result.push_back("DISPLAY=" + display);
        result.push_back("QT_QPA_PLATFORM=xcb");
        result.push_back("HOME=" + (root_ / "home").string());
        result.push_back("XDG_CONFIG_HOME=" + (root_ / "home" / ".config").string());
        result.push_back("XDG_RUNTIME_DIR=" + (root_ / "runtime").string());
        return result;
    }

private:
    fs::path root_;
};

struct Start {
    double shownMs;
    long peakKiB;
};

Start startOnce(MapWatcher& watcher, const std::string& program,
                const std::vector<std::string>& environment, bool mustEndCleanly) {
    watcher.forgetEarlierEvents();
    const Clock::time_point started = Clock::now();
    const pid_t pid = spawn({program}, environment);
    if (!watcher.waitForWindowOf(pid, started + MapTimeout)) {
        endChild(pid);
        fail(program + " showed no window");
    }
    const double shownMs = millisecondsSince(started);
    std::this_thread::sleep_for(ShownFor);
    const Ended ended = endChild(pid);
    if (mustEndCleanly && !(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0))
        fail(program + " did not end cleanly when the session ended");
    return {shownMs, ended.peakKiB};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int run() {
    const Folder folder;
    const XServer server;
    MapWatcher watcher(server.name());
    const std::vector<std::string> environment = folder.environment(server.name());

    // The first start of each fills the caches a person's second start finds full.
    startOnce(watcher, MINIMAL_WINDOW, environment, false);
    startOnce(watcher, folder.program(), environment, true);
    std::vector<double> parlavoxMs, minimalMs, parlavoxKiB, minimalKiB;
    for (int round = 0; round < Rounds; ++round) {
        // Taking turns at going first evens out whatever the machine does meanwhile.
        for (int turn = 0; turn < 2; ++turn) {
            const bool parlavox = (round + turn) % 2 == 0;
            const Start start = parlavox ? startOnce(watcher, folder.program(), environment, true)
                                         : startOnce(watcher, MINIMAL_WINDOW, environment, false);
            (parlavox ? parlavoxMs : minimalMs).push_back(start.shownMs);
            (parlavox ? parlavoxKiB : minimalKiB).push_back(double(start.peakKiB));
        }
    }

    using namespace BenchResult;
    std::printf("(medians of %d starts of each, taking turns, on Xvfb %s without a window "
                "manager)\n",
                Rounds, server.name().c_str());
    const double shown = median(parlavoxMs);
    const double floor = median(minimalMs);
    costRow("start-up", "process start to the main window shown", withUnit(shown, "ms"),
            withUnit(floor, "ms"), shown / floor, 1.2);
    const double peak = median(parlavoxKiB) / 1024;
    const double floorPeak = median(minimalKiB) / 1024;
    reportRow("start-up", "peak resident memory (VmHWM)", withUnit(peak, "MiB"),
              withUnit(floorPeak, "MiB"), peak / floorPeak);
    return 0;
}

} // namespace

int main() {
    try {
        return run();
    } catch (const Failed& failed) {
        std::fprintf(stderr, "startup_bench: %s\n", failed.what());
        return 1;
    }
}
