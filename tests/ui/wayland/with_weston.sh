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

# Built with the sanitizers, the test would fail on what Qt's Wayland plugin
# leaves allocated at exit, in libwayland-client, in the EGL set-up of its
# buffer integration and in the clipboard's offers, and on what the
# UndefinedBehaviorSanitizer runtime keeps on the plugin's thread: stacks
# that never reach this program's code. The full unwinding lets the runtime
# see the names on them.
printf '%s\n' leak:libwayland-client.so leak:QWaylandEglClientBufferIntegration::initialize \
    leak:libQt6WaylandClient.so leak:QClipboard::setMimeData leak:QClipboard::setText \
    leak:libubsan.so >"$run/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$run/lsan.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

export XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
unset DISPLAY
"$@"
