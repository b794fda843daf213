#!/usr/bin/env bash
# Start-up of Dentelo against a minimal Qt Widgets program that shows one empty window, both
# ending after their first paint, run in turn under one Xvfb display. Prints the medians of the
# wall time, the CPU time (user plus system) and the peak memory of each, and Dentelo's ratios.
#
#   bash scripts/startup-compare.sh [RUNS] [BUILD_DIR]
#
# RUNS defaults to 30, BUILD_DIR to build; the build needs the targets dentelo, minimal_window
# and measure_run. Dentelo starts in an empty temporary folder, so it finds no settings file.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
build_dir=$(realpath "${2:-build}")
dentelo=$build_dir/src/app/program/dentelo
minimal=$build_dir/bench/minimal_window
measure=$build_dir/bench/measure_run
for program in "$dentelo" "$minimal" "$measure"; do
    if [[ ! -x $program ]]; then
        echo "startup-compare: $program is missing; build it first" >&2
        exit 1
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/start"

# One run of each program in turn, under one display, so that both meet the same server.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
work=$1 runs=$2 dentelo=$3 minimal=$4 measure=$5
export DENTELO_QUIT_AFTER_FIRST_PAINT=1
# One run of each first, unmeasured, so that both start from warm file caches.
(cd "$work/start" && "$dentelo") && "$minimal"
for ((i = 0; i < runs; ++i)); do
    "$measure" "$minimal" >>"$work/minimal.txt"
    (cd "$work/start" && "$measure" "$dentelo") >>"$work/dentelo.txt"
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/runs.sh" "$work" "$runs" "$dentelo" \
    "$minimal" "$measure"

# The median of one column of a program's runs: 1 wall time, 2 CPU time, 3 peak KiB.
median() {
    awk -v column="$2" '{ print $column }' "$1" | sort -g | awk '{ value[NR] = $1 } END {
        print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

minimal_wall=$(median "$work/minimal.txt" 1)
minimal_cpu=$(median "$work/minimal.txt" 2)
minimal_peak=$(median "$work/minimal.txt" 3)
dentelo_wall=$(median "$work/dentelo.txt" 1)
dentelo_cpu=$(median "$work/dentelo.txt" 2)
dentelo_peak=$(median "$work/dentelo.txt" 3)
awk -v runs="$runs" \
    -v mw="$minimal_wall" -v mc="$minimal_cpu" -v mp="$minimal_peak" \
    -v dw="$dentelo_wall" -v dc="$dentelo_cpu" -v dp="$dentelo_peak" 'BEGIN {
    printf "medians of %d runs each    wall (s)   CPU (s)   peak memory (MiB)\n", runs
    printf "minimal Qt window        %8.3f  %8.3f  %10.1f\n", mw, mc, mp / 1024
    printf "dentelo                  %8.3f  %8.3f  %10.1f\n", dw, dc, dp / 1024
    printf "dentelo / minimal        %8.2f  %8.2f  %10.2f\n", dw / mw, dc / mc, dp / mp
}'
