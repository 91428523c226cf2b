#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test as a client of a Wayland compositor of its own, weston on the
# X server of with_xvfb.sh (whose keyboard gives the seat one, so that the
# window with the focus is given the clipboard), and stops it afterwards,
# also when the test fails. The kiosk shell gives each new window the focus.
# Usage: with_xvfb.sh ROOT with_weston.sh TEST [ARGS...]
set -euo pipefail
command -v weston >/dev/null || { echo "weston is not installed (scripts/bootstrap installs it)"; exit 77; }
[[ -n ${DISPLAY:-} ]] || { echo "run through with_xvfb.sh"; exit 1; }

run=$(mktemp -d)
chmod 700 "$run"
weston_pid=
cleanup() {
    if [[ -n "$weston_pid" ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$run"
}
trap cleanup EXIT

socket=swatchling-test-$$
XDG_RUNTIME_DIR="$run" weston --backend=x11-backend.so --use-pixman --shell=kiosk-shell.so \
    --socket="$socket" --no-config --idle-time=0 --log="$run/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S "$run/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$run/weston.log" >&2; exit 1; }
    sleep 0.1
done
[[ -S "$run/$socket" ]] || { echo "weston opened no socket in 10 s" >&2; exit 1; }

export XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
unset DISPLAY
"$@"
