#!/usr/bin/env bash
# Formats each man page with every groff warning on; any warning fails.
#   check_man_pages.sh PAGE...
set -euo pipefail
source "${0%/*}/require_tools.sh"
require_tools groff
status=0
for page in "$@"; do
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [[ -n $warnings ]]; then
        echo "$page: $warnings"
        status=1
    fi
done
exit $status
