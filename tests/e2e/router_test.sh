#!/usr/bin/env bash
# A call across a home router that translates addresses, with the port opened by the program:
# a "home" network namespace sits behind a "router" namespace (nftables NAT and miniupnpd on its
# inside); an "outside" namespace calls the router's outside address. Two real Parlavox processes
# chat through it under Xvfb, driven by xdotool; afterwards the router holds no mapping, also
# after the waiting copy was ended by SIGTERM. Usage: router_test.sh BUILD_DIR
#
# miniupnpd maps nothing while its outside interface holds a private or reserved address, so the
# router's outside side gets one it takes for public. The namespaces have no link, route or
# bridge to this machine's own network: that address is held and reached only by them, and they
# are all removed when the test ends, also when it fails.
set -euo pipefail

skip() {
    echo "SKIP: $*"
    exit 77
}

[ "$(id -u)" -eq 0 ] || skip "the router test makes network namespaces, which needs root"
for tool in ip nft miniupnpd Xvfb xdotool openbox; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

build=$(cd "$1" && pwd)
work=$(mktemp -d)
tag="pvx$$"
home="$tag-home"
router="$tag-router"
outside="$tag-outside"
pids=()

# Addresses: the home network is private; the outside one only these namespaces hold.
home_ip=192.168.77.2
router_in_ip=192.168.77.1
router_out_ip=11.77.0.1
outside_ip=11.77.0.2

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    sleep 0.3
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
    for ns in "$home" "$router" "$outside"; do ip netns del "$ns" 2>/dev/null || true; done
    [ -n "${KEEP_E2E:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    [ -n "${KEEP_E2E:-}" ] && echo "work folder: $work" >&2
    echo "FAIL: $*" >&2
    echo "--- router ruleset" >&2
    ip netns exec "$router" nft list ruleset >&2 2>/dev/null || true
    for log in "$work"/miniupnpd.log "$work"/*/logs/*.txt "$work"/*/stdout.log; do
        [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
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

ip netns add "$home" 2>/dev/null || skip "network namespaces are not allowed here"
ip netns add "$router" || fail "cannot make the router namespace"
ip netns add "$outside" || fail "cannot make the outside namespace"
for ns in "$home" "$router" "$outside"; do ip -n "$ns" link set lo up; done

# Both links are made inside the test's own namespaces: nothing touches this machine's network.
ip -n "$home" link add h0 type veth peer name r-in netns "$router"
ip -n "$outside" link add o0 type veth peer name r-out netns "$router"
ip -n "$home" addr add "$home_ip/24" dev h0
ip -n "$home" link set h0 up
ip -n "$home" route add default via "$router_in_ip"
ip -n "$router" addr add "$router_in_ip/24" dev r-in
ip -n "$router" addr add "$router_out_ip/24" dev r-out
ip -n "$router" link set r-in up
ip -n "$router" link set r-out up
ip -n "$outside" addr add "$outside_ip/24" dev o0
ip -n "$outside" link set o0 up
ip netns exec "$router" sysctl -qw net.ipv4.ip_forward=1

# The table and chains of miniupnpd's nft_init.sh, with the router's own NAT for the home side.
ip netns exec "$router" nft -f - <<'NFT' || skip "nftables cannot translate addresses here"
table inet filter {
    chain forward {
        type filter hook forward priority 0; policy drop;
        ct state established,related accept
        iifname "r-in" oifname "r-out" accept
        jump miniupnpd
    }
    chain miniupnpd {
    }
    chain prerouting {
        type nat hook prerouting priority -100; policy accept;
        jump prerouting_miniupnpd
    }
    chain postrouting {
        type nat hook postrouting priority 100; policy accept;
        jump postrouting_miniupnpd
        oifname "r-out" masquerade
    }
    chain prerouting_miniupnpd {
    }
    chain postrouting_miniupnpd {
    }
}
NFT

cat >"$work/miniupnpd.conf" <<CONF
ext_ifname=r-out
listening_ip=r-in
http_port=0
enable_upnp=yes
enable_natpmp=yes
secure_mode=yes
system_uptime=yes
uuid=3e1f2b9a-7c4d-4a5e-9f60-1a2b3c4d5e6f
upnp_table_name=filter
upnp_nat_table_name=filter
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
allow 1024-65535 192.168.77.0/24 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
CONF
ip netns exec "$router" miniupnpd -d -f "$work/miniupnpd.conf" -P "$work/miniupnpd.pid" \
    >"$work/miniupnpd.log" 2>&1 &
pids+=($!)

mapped() { # port: the router forwards it
    ip netns exec "$router" nft list chain inet filter prerouting_miniupnpd | grep -q "dport $1 "
}
no_mapping() {
    ! ip netns exec "$router" nft list chain inet filter prerouting_miniupnpd | grep -q dnat
}

# A display of our own, reached from the namespaces through its socket file.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 display_number <&"$display_fd" || fail "Xvfb did not start"
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 0.5

make_copy() { # name nickname
    local folder="$work/$1"
    mkdir -p "$folder/logs" "$folder/macros"
    cp "$build/parlavox" "$build/ParlavoxUK.hlp" "$build/ParlavoxGR.hlp" "$folder/"
    cat >"$folder/Parlavox.ini" <<INI
[General]
Language=0
Nickname=$2
Macrosfolder=$folder/macros/
[Logging]
Logfolder=$folder/logs/
Logdialogue=True
INI
}

start_copy() { # name namespace -> sets window_NAME, pid_NAME
    local folder="$work/$1"
    (cd "$folder" && exec ip netns exec "$2" ./parlavox) >"$folder/stdout.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    wait_for 20 xdotool search --all --onlyvisible --pid "$pid" --name '^Parlavox$' ||
        fail "no window for $1"
    eval "window_$1=$(xdotool search --all --onlyvisible --pid "$pid" --name '^Parlavox$' | head -n 1)"
    eval "pid_$1=$pid"
}

type_line() { # window text
    xdotool windowactivate --sync "$1"
    sleep 0.3
    xdotool type --delay 15 "$2"
    xdotool key Return
    sleep 0.5
}

answer() { # pid title key: presses the key until the question has gone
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

make_copy A Alice
make_copy B Bob
start_copy A "$home"
start_copy B "$outside"

# A waits at home; the router forwards the port; B calls the router's outside address.
port=5000
type_line "$window_A" "/wait $port"
wait_for 20 mapped $port || fail "the router never forwarded port $port"
type_line "$window_B" "/call $router_out_ip $port"
answer "$pid_A" "Incoming call" Return

log_A="$work/A/logs/Bob.txt"
log_B="$work/B/logs/Alice.txt"
wait_for 15 grep -q 'Active connection\.' "$log_A" || fail "A never logged the connection"
wait_for 15 grep -q 'Active connection\.' "$log_B" || fail "B never logged the connection"
type_line "$window_B" "Hello through the router"
wait_for 10 grep -q '<Bob>Hello through the router' "$log_A" || fail "B's line did not reach A"
type_line "$window_A" "Hello from home"
wait_for 10 grep -q '<Alice>Hello from home' "$log_B" || fail "A's line did not reach B"
type_line "$window_B" "/close"
wait_for 10 grep -q 'Disconnected\.' "$log_A" || fail "A never logged the disconnection"
wait_for 10 no_mapping || fail "the mapping outlived the chat"

grep -q "Remote computer IP address / port: $outside_ip / [0-9]*\. Active connection\." "$log_A" ||
    fail "A did not see the caller's own address through the router's forwarding"
grep -q "Remote computer IP address / port: $router_out_ip / $port\. Active connection\." "$log_B" ||
    fail "B was not connected to the router's outside address"
grep -q "Public address / port: $router_out_ip / $port\. Opened by the router\." "$log_A" ||
    fail "A's log does not note the public address"

# A waits again and is ended by SIGTERM: it asks, as for the close button, and removes the mapping.
type_line "$window_A" "/wait $((port + 1))"
wait_for 20 mapped $((port + 1)) || fail "the router never forwarded port $((port + 1))"
kill -TERM "$pid_A"
answer "$pid_A" "Command '/EXIT'" alt+y
wait_for 15 bash -c "! kill -0 $pid_A" || fail "A did not end after SIGTERM"
no_mapping || fail "the mapping outlived the copy ended by SIGTERM"
echo "PASS"
