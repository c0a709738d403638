#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two real Parlavox processes under Xvfb, driven with real key events through xdotool:
# A waits, B calls, they chat, A changes nickname, B closes. Then both logs and settings are read.
# Usage: chat_test.sh BUILD_DIR [english|greek]
set -euo pipefail

source "$(dirname "$0")/desktop.sh" "$@"

failure_details() {
    [ -n "${window_A:-}" ] && import -window "$window_A" "$shots/failure-A.png" 2>/dev/null
    for log in "$work"/*/logs/*.txt; do [ -f "$log" ] && { echo "--- $log"; cat "$log"; }; done
}

start_display
make_copy A Alice
make_copy B Bob
start_copy A
start_copy B
call_A_from_B
wait_for_question
answer_question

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
# The router is asked only by those who turn it on: the setting is not even written.
! grep -q '^PortMapping=' "$work/A/Parlavox.ini" "$work/B/Parlavox.ini" || fail "a copy stored PortMapping unasked"
echo "PASS ($language)"
