#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the layout, that the installed programs
# no longer point into the build tree, and that the installed report tool reads an installed
# example design.
#   check_install.sh CMAKE BUILD_DIR SCRATCH SOURCE_DIR BINDIR DATADIR MANDIR gz|plain PROGRAMS...
set -euo pipefail
source "${0%/*}/require_tools.sh"
require_tools readelf
cmake=$1 build_dir=$2 prefix=$3
shift 3
here=$(dirname "$0")
rm -rf "$prefix"
"$cmake" --install "$build_dir" --prefix "$prefix" >"$prefix.log"

status=0
while read -r file; do
    if [[ ! -f $prefix/$file ]]; then
        echo "not installed: $file"
        status=1
    fi
done < <(bash "$here/expected_files.sh" "$@")

bindir=$2 datadir=$3
for program in "$prefix/$bindir"/*; do
    if readelf --dynamic "$program" | grep -E 'R(UN)?PATH' |
        grep -qF "$build_dir"; then
        echo "$program still looks for libraries in the build tree"
        status=1
    fi
done

report=$prefix/$bindir/dentelo-report
design=$(find "$prefix/$datadir/dentelo" -name '*.dgn' 2>/dev/null | sort | head -n 1)
if [[ -x $report && -n $design ]]; then
    if ! output=$("$report" --json "$design"); then
        echo "installed dentelo-report failed on $design"
        status=1
    elif [[ $output != "{"* ]]; then
        echo "installed dentelo-report printed no JSON object for $design"
        status=1
    fi
fi
exit $status
