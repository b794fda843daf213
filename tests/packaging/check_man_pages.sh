#!/usr/bin/env bash
# Formats each man page with every groff warning on; any warning fails.
#   check_man_pages.sh PAGE...
set -euo pipefail
if ! command -v groff >/dev/null 2>&1; then
    echo "groff is not installed; skipping"
    exit 77
fi
status=0
for page in "$@"; do
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [[ -n $warnings ]]; then
        echo "$page: $warnings"
        status=1
    fi
done
exit $status
