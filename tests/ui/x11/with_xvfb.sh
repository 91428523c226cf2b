#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on an X server of its own whose root window is one known
# colour or a checkerboard of single pixels, on the xcb platform and without
# a session bus (so no portal), and stops the server afterwards, also when
# the test fails.
# Usage: with_xvfb.sh [--size WxH] [--two-monitors] ROOT TEST [ARGS...]
#   ROOT          a colour, or "checkerboard": #FF0000 where x + y is even,
#                 #0000FF where it is odd
#   --size        the screen in pixels, 1024x768 unless given
#   --two-monitors  the screen as two monitors side by side, "left" and
#                 "right", each half of it
set -euo pipefail
size=1024x768
two_monitors=""
while [[ $# -gt 0 ]]; do
    case $1 in
    --size) size=$2; shift 2 ;;
    --two-monitors) two_monitors=1; shift ;;
    *) break ;;
    esac
done
root=$1; shift
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
# -noreset: the server keeps the root when xsetroot, its only client, goes.
if [[ $root == checkerboard ]]; then
    # Two by two, tiled from the root's top left: set bits are the
    # foreground.
    printf '#define c_width 2\n#define c_height 2\nstatic unsigned char c_bits[] = {\n    0x01, 0x02};\n' \
        >"$work/checkerboard.xbm"
    xsetroot -bitmap "$work/checkerboard.xbm" -fg "#FF0000" -bg "#0000FF"
else
    xsetroot -solid "$root"
fi
if [[ -n $two_monitors ]]; then
    width=${size%x*}; height=${size#*x}; half=$((width / 2))
    xrandr --setmonitor left "${half}/270x${height}/200+0+0" screen >/dev/null
    xrandr --setmonitor right "$((width - half))/270x${height}/200+${half}+0" none >/dev/null
fi

export QT_QPA_PLATFORM=xcb
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
"$@"
