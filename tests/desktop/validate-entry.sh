#!/usr/bin/env bash
# Validates a desktop entry; any report, a hint included, fails (the validator itself fails only on errors).
set -euo pipefail
report=$(desktop-file-validate "$1" 2>&1) || true
if [ -n "$report" ]; then
    printf '%s\n' "$report"
    exit 1
fi
echo "valid: $1"
