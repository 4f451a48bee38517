#!/usr/bin/env bash
# Starts the real program on a virtual X display with a fresh home, waits until the application library
# has started and the window is mapped at its first-start size, then closes it.
set -euo pipefail

if [ "${1:-}" != "--inside-display" ]; then
    exec xvfb-run -a -s "-screen 0 1400x1000x24" "$0" --inside-display "$1"
fi
program=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

run() {
    # A runtime folder of its own, as a user's session has: a program already running elsewhere on this
    # machine (another test's) would otherwise take this start as its second one.
    mkdir -m 0700 "$home/runtime"
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
    export XDG_RUNTIME_DIR="$home/runtime"
    export QT_QPA_PLATFORM=xcb TAMBRIX_AUDIO=silent
    "$program" >"$home/out.log" 2>&1 &
    pid=$!
    for _ in $(seq 200); do
        if grep -q "application library started" "$home/out.log" &&
            xwininfo -root -tree | grep -q '"Tambrix".*831x751'; then
            kill "$pid"
            wait "$pid" || true
            echo "window shown with the application's view"
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    echo "the program did not show its window:"
    cat "$home/out.log"
    xwininfo -root -tree | head -40
    exit 1
}
run
