#!/usr/bin/env bash
# Starts the account server's double on 127.0.0.1 (when it is built) and the program pointed at it.
set -euo pipefail
build=${1:-build}
bin="$build/bin"
server="$bin/tambrix-account-server"
if [ -x "$server" ] && [ -z "${TAMBRIX_API_URL:-}" ]; then
    log=$(mktemp)
    "$server" --port 0 >"$log" 2>&1 &
    server_pid=$!
    trap 'kill $server_pid 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        address=$(grep -m1 -o 'http://127\.0\.0\.1:[0-9]*' "$log" || true)
        [ -n "$address" ] && break
        sleep 0.1
    done
    export TAMBRIX_API_URL="$address"
    echo "account server double at $TAMBRIX_API_URL"
fi
"$bin/tambrix"
