#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two real Parlavox processes under Xvfb, on a private session bus with a real notification
# server (dunst): B calls A and writes to A while A is behind B's window. A's notifications are
# read off the bus, and clicking them must bring A's window, and the question waiting in it, to
# the front. Usage: notify_test.sh BUILD_DIR [english|greek]
set -euo pipefail

# dbus-run-session ends the bus when this script ends, however it ends.
if [ -z "${PARLAVOX_PRIVATE_BUS:-}" ]; then
    PARLAVOX_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi

source "$(dirname "$0")/desktop.sh" "$@"

failure_details() {
    echo "--- notifications seen on the bus:"
    notifications
}

start_display
# Every call to the notification service, and its signals, as the bus carries them.
dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$work/bus.log" 2>&1 &
pids+=($!)
# Notifications stay until clicked, a left click runs their default action, and the body is
# read as markup, so that the program must write its text as markup.
cat >"$work/dunstrc" <<'RC'
[global]
    mouse_left_click = do_action, close_current
    markup = full
    origin = top-right
    offset = 10x10
    width = 300
[urgency_low]
    timeout = 0
[urgency_normal]
    timeout = 0
[urgency_critical]
    timeout = 0
RC
dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
pids+=($!)
service_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}
wait_for 10 service_up || fail "dunst did not take the notification service"

# The summary and body of each Notify call so far, one "summary|body" line each.
notifications() {
    python3 - "$work/bus.log" <<'PY'
import re, sys
call = None
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    if not line.startswith(" "):
        if call is not None and len(call) >= 4:
            print(call[2] + "|" + call[3])
        call = [] if "member=Notify" in line and line.startswith("method call") else None
        continue
    m = re.match(r'^   string "(.*)"$', line.rstrip("\n"))
    if call is not None and m:
        call.append(m.group(1))
if call is not None and len(call) >= 4:
    print(call[2] + "|" + call[3])
PY
}
notified() { # notification [times]
    [ "$(notifications | grep -Fxc "$1")" -ge "${2:-1}" ]
}
shown() { [ "$(dunstctl count displayed)" -eq "$1" ]; }

# The window manager's topmost window and the active one, in decimal as xdotool gives them.
topmost() { printf '%d\n' "$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}')"; }
active() { xdotool getactivewindow; }
in_front() { [ "$(topmost)" = "$1" ] && [ "$(active)" = "$1" ]; }
demands_attention() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION; }

# The Greek run hides the messages' text.
if [ "$language" = greek ]; then
    call_notification="Εισερχόμενη κλήση από 127.0.0.1|Θα την αποδεχθείτε;"
    message_notification="Bob|Νέο μήνυμα."
    action_notification=$message_notification
    action_times=2
else
    call_notification="Incoming call from 127.0.0.1|Will you accept it?"
    message_notification="Bob|Hello &lt;Alice&gt; &amp; all"
    action_notification="Bob|Bob waves"
    action_times=1
fi

make_copy A Alice
make_copy B Bob
[ "$language" = greek ] && sed -i 's/^\[General\]$/&\nNotificationText=False/' "$work/A/Parlavox.ini"
start_copy A
start_copy B
call_A_from_B
wait_for_question
wait_for 10 notified "$call_notification" || fail "no notification \"$call_notification\""
wait_for 10 in_front "$question" || fail "the question did not come up in front of B's window"

# B comes in front again; a click on the notification brings the question back.
xdotool windowactivate --sync "$window_B"
wait_for 10 in_front "$window_B" || fail "B's window did not come in front"
shown 1 || fail "dunst shows $(dunstctl count displayed) notifications, not the call's alone"
popup=$(xdotool search --class Dunst | while read -r w; do
    xwininfo -id "$w" | grep -q IsViewable && echo "$w"; done | head -n 1)
[ -n "$popup" ] || fail "dunst shows no notification window"
xdotool mousemove --window "$popup" 20 10 click 1
wait_for 10 in_front "$question" || fail "clicking the notification did not bring the question to the front"

answer_question
wait_for 10 shown 0 || fail "the answered call's notification is still shown"

# B writes while in front: A's notification holds B's nickname and text, written as markup.
type_line "$window_B" "Hello <Alice> & all"
wait_for 10 notified "$message_notification" || fail "no notification \"$message_notification\""
wait_for 10 demands_attention "$window_A" || fail "A's window does not ask for attention"
type_line "$window_B" "/me waves"
wait_for 10 notified "$action_notification" "$action_times" ||
    fail "no notification \"$action_notification\" of B's action line"
import -window root "$shots/$language-notification.png" 2>/dev/null || true

# dunst's own default action on the notification shown (the newest replaced the others).
dunstctl action 0
wait_for 10 in_front "$window_A" || fail "the message's notification did not bring A to the front"
demands_attention "$window_A" && fail "A's window still asks for attention in front"

# In front, nothing more is told: B types without coming in front.
count=$(notifications | wc -l)
xdotool type --window "$window_B" --delay 15 "Still there?"
xdotool key --window "$window_B" Return
wait_for 10 grep -q '<Bob>Still there?' "$work/A/logs/Bob.txt" || fail "B's last line did not reach A"
in_front "$window_A" || fail "A's window did not stay in front"
[ "$(notifications | wc -l)" -eq "$count" ] || fail "A, in front, was still told of a message"
echo "PASS ($language)"
