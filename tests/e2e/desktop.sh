# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The end-to-end tests' desktop: a display of their own under Xvfb with a window manager, and
# copies of the program in folders of their own. Sourced with the test's arguments, BUILD_DIR
# [english|greek]; the sourcing script may define failure_details, and test_cleanup for what else
# it made. Every process started is ended when the script ends.
build=$(cd "$1" && pwd)
language=${2:-english}
work=$(mktemp -d)
shots="$build/e2e-screenshots"
mkdir -p "$shots"
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    sleep 0.2
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    ! declare -F test_cleanup >/dev/null || test_cleanup
    [ -n "${KEEP_E2E:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    [ -n "${KEEP_E2E:-}" ] && echo "work folder: $work" >&2
    import -window root "$shots/failure-$(basename "$0" .sh).png" 2>/dev/null || true
    echo "FAIL: $*" >&2
    declare -F failure_details >/dev/null && failure_details >&2
    exit 1
}

wait_for() { # seconds, command...
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

free_port() {
    python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# A display with a window manager, so that focus behaves as on a desktop.
start_display() {
    exec {display_fd}<> <(:)
    Xvfb -displayfd "$display_fd" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t 10 display_number <&"$display_fd" || fail "Xvfb did not start"
    export DISPLAY=":$display_number"
    export QT_QPA_PLATFORM=xcb # the copies run in real windows, whatever the test runner set
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    sleep 0.5
}

make_copy() { # name nickname: in the test's language, logging every chat
    local folder="$work/$1"
    local language_number=0
    [ "$language" = greek ] && language_number=1
    mkdir -p "$folder/logs" "$folder/macros"
    cp "$build/parlavox" "$build/ParlavoxUK.hlp" "$build/ParlavoxGR.hlp" "$folder/"
    cat >"$folder/Parlavox.ini" <<INI
[General]
Language=$language_number
Nickname=$2
Macrosfolder=$folder/macros/
[Logging]
Logfolder=$folder/logs/
Logdialogue=True
INI
}

start_copy() { # name [network namespace] -> sets window_NAME and pid_NAME
    local folder="$work/$1"
    local in_namespace=()
    [ -n "${2:-}" ] && in_namespace=(ip netns exec "$2")
    (cd "$folder" && exec "${in_namespace[@]}" ./parlavox) >"$folder/stdout.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local found=""
    wait_for 20 xdotool search --all --onlyvisible --pid "$pid" --name '^Parlavox$' || fail "no window for $1"
    found=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Parlavox$' | head -n 1)
    eval "window_$1=$found"
    eval "pid_$1=$pid"
}

type_line() { # window text
    xdotool windowactivate --sync "$1"
    sleep 0.3
    xdotool type --delay 15 "$2"
    xdotool key Return
    sleep 0.5
}

# B calls A, which waits on a free port; leaves the question on A's screen unanswered.
call_A_from_B() {
    local port
    port=$(free_port)
    type_line "$window_A" "/wait $port"
    listening() { ss -ltn | grep -q ":$port "; }
    wait_for 10 listening || fail "A is not waiting on port $port"
    type_line "$window_B" "/call 127.0.0.1 $port"
}

question_title="Incoming call"
[ "$language" = greek ] && question_title="Εισερχόμενη κλήση"

# Waits for A's incoming-call question -> sets question.
wait_for_question() {
    wait_for 15 xdotool search --all --onlyvisible --pid "$pid_A" --name "^$question_title\$" ||
        fail "the incoming-call question \"$question_title\" did not appear"
    question=$(xdotool search --all --onlyvisible --pid "$pid_A" --name "^$question_title\$" | head -n 1)
}

# A question takes no key for a moment after it appears: the key is pressed until it has gone.
answer() { # pid title key
    local pid=$1 title=$2 key=$3
    wait_for 15 xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" ||
        fail "the question \"$title\" did not appear"
    xdotool windowactivate --sync "$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1)"
    gone() {
        xdotool key "$key"
        sleep 0.2
        ! xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$"
    }
    wait_for 15 gone || fail "$key did not answer \"$title\""
}

answer_question() {
    answer "$pid_A" "$question_title" Return
}
