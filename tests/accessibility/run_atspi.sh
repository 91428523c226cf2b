#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs the program as a screen reader meets it and hands its accessibility
# tree to a checking script:
#
#   run_atspi.sh [--orca] PROGRAM CHECK.py
#
# With --orca a screen reader listens too: Orca, speaking through a private
# speech server whose only voice is the dummy module, played through libao,
# which needs no sound card; Orca's debug log goes to the file that ORCA_LOG
# names, where the check reads what it said; without Orca the script ends
# with 77, which the test takes as skipped. KEEP_WORK=1 keeps the folder
# with every log.
#
# Everything is private and started here: a virtual X server (the display
# number chosen by the server, so parallel runs never collide), a session
# bus, the accessibility bus on it, and fresh settings. The script runs in a
# process group of its own and ends that group, whatever happens; the check
# has a time limit of its own, well inside the test's. The script also
# adopts what the buses leave orphaned (a child subreaper), so that no ended
# process stays behind unreaped.
set -euo pipefail

if [[ "${1:-}" != --grouped ]]; then
    [[ $# -eq 2 || ( $# -eq 3 && $1 == --orca ) ]] \
        || { echo "usage: $0 [--orca] PROGRAM CHECK.py" >&2; exit 2; }
    exec setsid --wait /usr/bin/python3 -c '
import ctypes, os, sys
ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
os.execv(sys.argv[1], sys.argv[1:])' "$0" --grouped "$@"
fi
shift
orca=
if [[ $1 == --orca ]]; then
    orca=1
    shift
fi
program=$(readlink -f "$1")
check=$(readlink -f "$2")

for tool in Xvfb dbus-daemon /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "run_atspi: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
    local status=$?
    trap - EXIT INT
    trap '' TERM
    # Every process started here, the ones the buses started included.
    kill -TERM -- -$$ 2>/dev/null || true
    wait 2>/dev/null || true
    [[ -n ${KEEP_WORK:-} ]] || rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY DISPLAY

# Waits up to $2 tenths of a second for the file $1 to hold a line.
await_line() {
    for _ in $(seq "$2"); do
        [[ -s "$1" ]] && head -n1 "$1" | grep -q . && return 0
        sleep 0.1
    done
    echo "run_atspi: nothing in $1" >&2
    return 1
}

# -noreset: the accessibility bus launcher sets its address on the root
# window and leaves; without it the server would reset just then, and a
# program connecting in that moment would find no display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
await_line "$work/display" 100
export DISPLAY=":$(head -n1 "$work/display")"

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
await_line "$work/bus" 100
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")

/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$work/launcher.log" 2>&1 &

if [[ -n $orca ]]; then
    # A machine without a screen reader skips what only one can tell.
    for tool in orca speech-dispatcher; do
        command -v "$tool" >/dev/null || { echo "run_atspi: skipped, $tool is not installed" >&2; exit 77; }
    done
    mkdir -p "$work/speechd"
    cp -r /etc/speech-dispatcher/. "$work/speechd/"
    printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' >>"$work/speechd/speechd.conf"
    speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd" \
        --log-dir "$work" >"$work/speechd.log" 2>&1 &
    for _ in $(seq 100); do
        [[ -S $XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock ]] && break
        sleep 0.1
    done
    # A screen reader that listens to the keys makes Qt's accessibility
    # bridge hold each key event for its answer; built with the sanitizers,
    # the program would fail on the one still held when it ends, a stack
    # of Qt's own that never reaches this program's code. The full
    # unwinding lets the runtime see the names on it.
    printf '%s\n' leak:sendThroughApplicationEventFilters >"$work/lsan.supp"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
    export ORCA_LOG=$work/orca.log
    # Orca writes its debug file through a buffer of a few kilobytes, so
    # that the last things said would reach it late or not at all: it is
    # opened with a buffer of one line instead.
    /usr/bin/python3 -c '
import builtins, runpy, sys
log, system_open = sys.argv[1], builtins.open
def open_by_line(file, mode="r", buffering=-1, *rest, **named):
    if file == log and "w" in mode:
        buffering = 1
    return system_open(file, mode, buffering, *rest, **named)
builtins.open = open_by_line
sys.argv = sys.argv[2:]
runpy.run_path(sys.argv[0], run_name="__main__")' "$ORCA_LOG" "$(command -v orca)" \
        --user-prefs "$work/orca-prefs" --debug-file "$ORCA_LOG" >"$work/orca.out" 2>&1 &
    # Orca is listening once it has said so.
    for _ in $(seq 200); do
        grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG" 2>/dev/null && break
        sleep 0.1
    done
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$ORCA_LOG" 2>/dev/null \
        || { echo "run_atspi: Orca did not start" >&2; cat "$work/orca.out" >&2; exit 1; }
fi

# A page whose tag sets every channel of the background apart: #C86432.
printf '<HTML><BODY BGCOLOR="#C86432"></BODY></HTML>\n' >"$work/page.html"
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$program" "$work/page.html" >"$work/program.log" 2>&1 &
program_pid=$!

status=0
timeout 60 /usr/bin/python3 "$check" "$program_pid" || status=$?
# The check ends with "Exit"; the program must then end by itself.
if [[ $status -eq 0 ]]; then
    for _ in $(seq 100); do
        kill -0 "$program_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$program_pid" 2>/dev/null; then
        echo "run_atspi: the program did not end after Exit" >&2
        status=1
    else
        wait "$program_pid" || { echo "run_atspi: the program ended with $?" >&2; status=1; }
    fi
fi
if [[ $status -ne 0 ]]; then
    echo "--- program output" >&2
    cat "$work/program.log" >&2 || true
    echo "--- accessibility bus launcher output" >&2
    cat "$work/launcher.log" >&2 || true
    if [[ -n $orca ]]; then
        echo "--- what Orca said" >&2
        grep "SPEECH OUTPUT" "$ORCA_LOG" >&2 || true
    fi
fi
exit "$status"
