#!/usr/bin/env bash
# Every option in dentelo-report's usage line is documented in its man page.
#   check_report_options.sh DENTELO_REPORT MAN_PAGE
set -uo pipefail
report=$1 page=$2
usage=$("$report" 2>&1 >/dev/null)
code=$?
if [[ $code -ne 2 ]]; then
    echo "dentelo-report without arguments exited with $code, expected 2 (usage)"
    exit 1
fi
options=$(grep -oE -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
if [[ -z $options ]]; then
    echo "no options in the usage line: $usage"
    exit 1
fi
status=0
for option in $options; do
    # In roff each hyphen of an option is written \-.
    if ! grep -qF -- "${option//-/\\-}" "$page"; then
        echo "$option is in the usage line but not in $(basename "$page")"
        status=1
    fi
done
exit $status
