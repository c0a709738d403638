#!/usr/bin/env bash
# Two real Parlavox processes under Xvfb, driven with real key events through xdotool:
# A waits, B calls, they chat, A changes nickname, B closes. Then both logs and settings are read.
# Usage: chat_test.sh BUILD_DIR [english|greek]
set -euo pipefail

build=$(cd "$1" && pwd)
language=${2:-english}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
shots="$build/e2e-screenshots"
mkdir -p "$shots"
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    sleep 0.2
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    [ -n "${KEEP_E2E:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    [ -n "${KEEP_E2E:-}" ] && echo "work folder: $work" >&2
    import -window root "$shots/failure.png" 2>/dev/null || true
    [ -n "${window_A:-}" ] && import -window "$window_A" "$shots/failure-A.png" 2>/dev/null
    echo "FAIL: $*" >&2
    for log in "$work"/*/logs/*.txt; do [ -f "$log" ] && { echo "--- $log"; cat "$log"; }; done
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

# A display of our own, with a window manager so that focus behaves as on a desktop.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display_number <&"$display_fd" || fail "Xvfb did not start"
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb # the copies run in real windows, whatever the test runner set
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

language_number=0
[ "$language" = greek ] && language_number=1

make_copy() { # name nickname
    local folder="$work/$1"
    mkdir -p "$folder/logs" "$folder/macros"
    cp "$build/parlavox" "$build/ParlavoxUK.hlp" "$build/ParlavoxGR.hlp" "$folder/"
    cat >"$folder/Parlavox.ini" <<INI
[General]
Language=$language_number
Nickname=$2
PortMapping=False
Macrosfolder=$folder/macros/
[Logging]
Logfolder=$folder/logs/
Logdialogue=True
INI
}

start_copy() { # name -> sets window
    local folder="$work/$1"
    (cd "$folder" && exec ./parlavox) >"$folder/stdout.log" 2>&1 &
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

make_copy A Alice
make_copy B Bob
start_copy A
start_copy B
port=$(free_port)

type_line "$window_A" "/wait $port"
listening() { ss -ltn | grep -q ":$port "; }
wait_for 10 listening || fail "A is not waiting on port $port"
type_line "$window_B" "/call 127.0.0.1 $port"

question_title="Incoming call"
[ "$language" = greek ] && question_title="Εισερχόμενη κλήση"
wait_for 15 xdotool search --all --onlyvisible --pid "$pid_A" --name "^$question_title\$" ||
    fail "the incoming-call question \"$question_title\" did not appear"
question=$(xdotool search --all --onlyvisible --pid "$pid_A" --name "^$question_title\$" | head -n 1)
xdotool windowactivate --sync "$question"
# The question takes no key for a moment after it appears: Return until it has gone.
answered() {
    xdotool key Return
    sleep 0.2
    ! xdotool search --all --onlyvisible --pid "$pid_A" --name "^$question_title\$"
}
wait_for 15 answered || fail "Return did not answer the incoming-call question"

log_A="$work/A/logs/Bob.txt"
log_B="$work/B/logs/Alice.txt"
wait_for 15 grep -q 'Active connection\.\|Ενεργός σύνδεση\.' "$log_A" || fail "A never logged the connection"
wait_for 15 grep -q 'Active connection\.\|Ενεργός σύνδεση\.' "$log_B" || fail "B never logged the connection"

# B writes in bold (Ctrl+B), then an action line; A replies and changes nickname; B closes.
xdotool windowactivate --sync "$window_B"
xdotool key ctrl+b
type_line "$window_B" "Hello Alice"
xdotool key ctrl+b
type_line "$window_B" "/me waves"
wait_for 10 grep -q ' Bob waves' "$log_A" || fail "the action line did not reach A"
type_line "$window_A" "Hi Bob"
type_line "$window_A" "/nick Alice2"
wait_for 10 grep -q '<Alice>Hi Bob' "$log_B" || fail "A's reply did not reach B"
screenshot() { # window name
    xdotool windowactivate --sync "$1"
    sleep 0.5
    import -window "$1" "$shots/$language-$2.png" || true
}
screenshot "$window_A" A
screenshot "$window_B" B
type_line "$window_B" "/close"
wait_for 10 grep -q 'Disconnected\.\|Αποσυνδέθηκε\.' "$log_A" || fail "A never logged the disconnection"

stamp='^\[[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}:[0-9]{2}:[0-9]{2}\]'
check_log() { # file, then the expected line bodies in order (after the stamp)
    local file=$1
    shift
    mapfile -t lines < <(tr -d '\r' <"$file")
    [ ${#lines[@]} -eq $# ] || fail "$file holds ${#lines[@]} lines, expected $#"
    local i=0
    for expected in "$@"; do
        local line=${lines[$i]}
        [[ $line =~ $stamp ]] || fail "$file line $((i + 1)) has no stamp: $line"
        local body=${line:21}
        [[ $body == $expected ]] || fail "$file line $((i + 1)): '$body', expected '$expected'"
        i=$((i + 1))
    done
}

if [ "$language" = greek ]; then
    active='***** Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 127.0.0.1 / *. Ενεργός σύνδεση.'
    closed_by_peer='***** Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 127.0.0.1 / *. Αποσυνδέθηκε.'
    closed_here='***** Διεύθυνση IP απομακρυσμένου υπολογιστή / θύρα: 127.0.0.1 / *. Αποσυνδεθήκατε.'
else
    active='***** Remote computer IP address / port: 127.0.0.1 / *. Active connection.'
    closed_by_peer='***** Remote computer IP address / port: 127.0.0.1 / *. Disconnected.'
    closed_here=$closed_by_peer
fi
check_log "$log_A" "$active" '<Bob>Hello Alice' ' Bob waves' '<Alice>Hi Bob' "$closed_by_peer"
check_log "$log_B" "$active" '<Bob>Hello Alice' ' Bob waves' '<Alice>Hi Bob' "$closed_here"
grep -qx 'Nickname=Alice2' <(tr -d '\r' <"$work/A/Parlavox.ini") || fail "A's settings lack Nickname=Alice2"
grep -qx 'Nickname=Bob' <(tr -d '\r' <"$work/B/Parlavox.ini") || fail "B's settings lack Nickname=Bob"
echo "PASS ($language)"
