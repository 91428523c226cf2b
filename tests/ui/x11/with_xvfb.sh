#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on an X server of its own whose root window is one known
# colour, on the xcb platform and without a session bus (so no portal), and
# stops the server afterwards, also when the test fails.
# Usage: with_xvfb.sh ROOT_COLOUR TEST [ARGS...]
set -euo pipefail
root_colour=$1; shift
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
# -noreset: the server keeps the root colour when xsetroot, its only client,
# goes.
xsetroot -solid "$root_colour"

export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
"$@"
