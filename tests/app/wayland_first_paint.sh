#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a headless Wayland compositor of its own with Qt's
# Wayland plugin, and checks that its window was mapped and painted and that
# it ended cleanly:
#
#   wayland_first_paint.sh PROGRAM
#
# PROGRAM is swatchling with the start-up benchmark's first-paint hook
# (bench/first_paint_exit.cpp): it prints "first-paint <time>" once its
# first frame is finished and leaves as Escape would. The compositor is
# weston's headless back end on a socket in a private XDG_RUNTIME_DIR, so
# that nothing of a desktop this runs on is seen or touched. The client's
# Wayland protocol log (WAYLAND_DEBUG) shows what the compositor was told.
set -euo pipefail

program=$1
command -v weston >/dev/null || { echo "weston is not installed (scripts/bootstrap installs it)"; exit 77; }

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
fail() {
    echo "FAIL: $*" >&2
    for log in weston.log client.err client.out; do
        [[ -s "$run/$log" ]] && { echo "--- $log (end)"; tail -n 20 "$run/$log"; }
    done >&2
    exit 1
}

socket=swatchling-test-$$
# --no-config: no weston.ini of the machine's; as root weston needs none.
XDG_RUNTIME_DIR="$run" weston --backend=headless-backend.so --socket="$socket" \
    --no-config --idle-time=0 --log="$run/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S "$run/$socket" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston ended before it opened its socket"
    sleep 0.1
done
[[ -S "$run/$socket" ]] || fail "weston opened no socket in 10 s"

# Built with the sanitizers, the program would fail on what is left
# allocated at exit by Qt's Wayland plugin in libwayland-client and in the
# EGL set-up of its buffer integration, and by the UndefinedBehaviorSanitizer
# runtime itself on the plugin's thread: stacks that never reach this
# program's code. The full unwinding lets the runtime see the names on them.
printf '%s\n' leak:libwayland-client.so leak:QWaylandEglClientBufferIntegration::initialize \
    leak:libubsan.so >"$run/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$run/lsan.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$run" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=1 HOME="$run" XDG_CONFIG_HOME="$run/config" \
    timeout 30 "$program" >"$run/client.out" 2>"$run/client.err" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status"
grep -q '^first-paint [0-9]' "$run/client.out" || fail "the program never finished a frame"

# Mapped: a toplevel's surface got a buffer attached and committed after the
# client had acknowledged the compositor's first configure.
awk '
    match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
        split(substr($0, RSTART, RLENGTH), w, /[@,)]/); xdg = "xdg_surface@" w[2]; surface = "wl_surface@" w[4]
    }
    xdg != "" && index($0, "-> " xdg ".get_toplevel(") { toplevel = 1 }
    toplevel && index($0, "-> " xdg ".ack_configure(") { acked = 1 }
    acked && index($0, "-> " surface ".attach(wl_buffer@") { attached = 1 }
    attached && index($0, "-> " surface ".commit()") { mapped = 1 }
    END { exit mapped ? 0 : 1 }
' "$run/client.err" || fail "the protocol log shows no toplevel that was given a painted buffer"

kill -0 "$weston_pid" 2>/dev/null || fail "weston did not outlive the program"
grep -qi 'wayland.*\(error\|broke\)' "$run/client.err" && fail "the Wayland connection reported an error"
echo "the window was mapped and painted on Wayland and the program ended cleanly"
