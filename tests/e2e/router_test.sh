#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A call across a home router that translates addresses, with the port opened by the program:
# a "home" network namespace sits behind a "router" namespace (nftables NAT and miniupnpd on its
# inside); an "outside" namespace calls the router's outside address. Two real Parlavox processes
# chat through it under Xvfb, driven by xdotool; afterwards the router holds no mapping, also
# after the waiting copy was ended by SIGTERM. The home copy, which turns the mapping on, also
# calls the outside one by a name that has only an IPv6 address, routed but not translated.
# Usage: router_test.sh BUILD_DIR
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

tag="pvx$$"
home="$tag-home"
router="$tag-router"
outside="$tag-outside"

# Addresses: the home network is private; the outside one only these namespaces hold.
home_ip=192.168.77.2
router_in_ip=192.168.77.1
router_out_ip=11.77.0.1
outside_ip=11.77.0.2
# IPv6, unique local: routed by the router, not translated.
home_ip6=fd77:1::2
router_in_ip6=fd77:1::1
router_out_ip6=fd77:2::1
outside_ip6=fd77:2::2
# The home namespace's own hosts file, which `ip netns exec` puts over /etc/hosts.
outside_name=outside.parlavox.test
netns_etc=/etc/netns
netns_etc_made=""
[ -d "$netns_etc" ] || netns_etc_made=yes
source "$(dirname "$0")/desktop.sh" "$1"

test_cleanup() {
    for ns in "$home" "$router" "$outside"; do ip netns del "$ns" 2>/dev/null || true; done
    rm -rf "${netns_etc:?}/$home"
    [ -z "$netns_etc_made" ] || rmdir "$netns_etc" 2>/dev/null || true
}

failure_details() {
    echo "--- router ruleset"
    ip netns exec "$router" nft list ruleset 2>/dev/null || true
    for log in "$work"/miniupnpd.log "$work"/*/logs/*.txt "$work"/*/stdout.log; do
        [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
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
ip -n "$home" addr add "$home_ip6/64" dev h0 nodad
ip -n "$home" route add default via "$router_in_ip6"
ip -n "$router" addr add "$router_in_ip6/64" dev r-in nodad
ip -n "$router" addr add "$router_out_ip6/64" dev r-out nodad
ip -n "$outside" addr add "$outside_ip6/64" dev o0 nodad
ip -n "$outside" route add "${home_ip6%::*}::/64" via "$router_out_ip6"
ip netns exec "$router" sysctl -qw net.ipv6.conf.all.forwarding=1
mkdir -p "$netns_etc/$home"
printf '127.0.0.1 localhost\n::1 localhost\n%s %s\n' "$outside_ip6" "$outside_name" >"$netns_etc/$home/hosts"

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
        oifname "r-out" meta nfproto ipv4 masquerade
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
start_display

make_copy A Alice
make_copy B Bob
start_copy A "$home"
start_copy B "$outside"

# A turns the mapping on and waits at home; the router forwards the port; B calls the router's
# outside address.
port=5000
type_line "$window_A" "/portmap"
mapping_stored() { tr -d '\r' <"$work/A/Parlavox.ini" | grep -qx 'PortMapping=True'; }
wait_for 15 mapping_stored || fail "A did not store the mapping turned on"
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

# B waits outside; A calls it by its name, which has only an IPv6 address.
type_line "$window_B" "/wait $((port + 2))"
waiting_outside() { ip netns exec "$outside" ss -ltn | grep -q ":$((port + 2)) "; }
wait_for 10 waiting_outside || fail "B is not waiting on port $((port + 2))"
type_line "$window_A" "/call $outside_name $((port + 2))"
answer "$pid_B" "Incoming call" Return
active6="Remote computer IP address / port: $outside_ip6 / $((port + 2))\. Active connection\."
wait_for 15 grep -q "$active6" "$log_A" || fail "A never logged the connection to $outside_name"
wait_for 15 grep -q "Remote computer IP address / port: $home_ip6 / [0-9]*\. Active connection\." \
    "$log_B" || fail "B did not log A's own IPv6 address"
type_line "$window_A" "Hello over IPv6"
wait_for 10 grep -q '<Alice>Hello over IPv6' "$log_B" || fail "A's line did not reach B over IPv6"
type_line "$window_A" "/close"
wait_for 10 grep -q "$outside_ip6 / $((port + 2))\. Disconnected\." "$log_A" ||
    fail "A never logged the end of the IPv6 chat"

# A waits again and is ended by SIGTERM: it asks, as for the close button, and removes the mapping.
type_line "$window_A" "/wait $((port + 1))"
wait_for 20 mapped $((port + 1)) || fail "the router never forwarded port $((port + 1))"
kill -TERM "$pid_A"
answer "$pid_A" "Command '/EXIT'" alt+y
wait_for 15 bash -c "! kill -0 $pid_A" || fail "A did not end after SIGTERM"
no_mapping || fail "the mapping outlived the copy ended by SIGTERM"
echo "PASS"
