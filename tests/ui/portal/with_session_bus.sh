#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on a private session bus with the stand-in portal on it, and
# stops both afterwards, also when the test fails. A test whose stand-in
# left the bus starts another from SWATCHLING_STAND_IN_PORTAL itself.
# Usage: with_session_bus.sh STAND_IN TEST [ARGS...]
set -euo pipefail
stand_in=$1; shift
work=$(mktemp -d)
bus_pid=""; portal_pid=""
cleanup() {
    [[ -n "$portal_pid" ]] && kill "$portal_pid" 2>/dev/null || true
    [[ -n "$bus_pid" ]] && kill "$bus_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/address" 4>"$work/pid"
bus_pid=$(head -n1 "$work/pid")
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/address")
export DBUS_SESSION_BUS_ADDRESS

mkfifo "$work/ready"
/usr/bin/python3 "$stand_in" >"$work/ready" &
portal_pid=$!
# The stand-in says "ready" once its name is on the bus.
read -r -t 20 line <"$work/ready"
[[ "$line" == ready ]] || { echo "the stand-in portal did not start" >&2; exit 1; }

export SWATCHLING_STAND_IN_PORTAL=$stand_in
"$@"
