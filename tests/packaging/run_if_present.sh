#!/usr/bin/env bash
# Runs a validator when it is installed; exit status 77 tells ctest to skip the test otherwise.
set -euo pipefail
tool=$1
if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed; skipping"
    exit 77
fi
exec "$@"
