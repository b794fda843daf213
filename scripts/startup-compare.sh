#!/usr/bin/env bash
# Start-up of Dentelo against a minimal Qt Widgets program that shows one empty window, all
# ending after their first paint, run in turn under one Xvfb display. Prints the medians of the
# wall time, the CPU time (user plus system) and the peak memory of each, and Dentelo's ratios.
# The minimal program also runs with one line of text (--text), whose ratios tell how much of
# the difference is what any text costs: Qt's font database, the font files and the shaping.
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

# One run of each program in turn, under one display, so that all meet the same server. Each
# run waits a moment before it starts: a program started at once after another finds the server
# still freeing what the last one left, which slowed the second of two runs by up to 20 ms.
# Even after the pause a run is a few milliseconds slower behind some programs than behind
# others, so the order turns by one each round and no program always follows the same one.
cat >"$work/runs.sh" <<'INNER'
set -euo pipefail
work=$1 runs=$2 dentelo=$3 minimal=$4 measure=$5
export DENTELO_QUIT_AFTER_FIRST_PAINT=1
# A runtime directory of their own, which Qt otherwise warns about at every start.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# One run of each first, unmeasured, so that all start from warm file caches.
(cd "$work/start" && "$dentelo") && "$minimal" && "$minimal" --text
run() {
    sleep 0.3
    case $1 in
    0) "$measure" "$minimal" >>"$work/minimal.txt" ;;
    1) "$measure" "$minimal" --text >>"$work/text.txt" ;;
    2) (cd "$work/start" && "$measure" "$dentelo") >>"$work/dentelo.txt" ;;
    esac
}
for ((i = 0; i < runs; ++i)); do
    for ((j = 0; j < 3; ++j)); do
        run $(((i + j) % 3))
    done
done
INNER
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/runs.sh" "$work" "$runs" "$dentelo" \
    "$minimal" "$measure"

# The median of one column of a program's runs: 1 wall time, 2 CPU time, 3 peak KiB.
median() {
    awk -v column="$2" '{ print $column }' "$1" | sort -g | awk '{ value[NR] = $1 } END {
        print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

figures() { echo "$(median "$1" 1) $(median "$1" 2) $(median "$1" 3)"; }
read -r mw mc mp <<<"$(figures "$work/minimal.txt")"
read -r tw tc tp <<<"$(figures "$work/text.txt")"
read -r dw dc dp <<<"$(figures "$work/dentelo.txt")"
awk -v runs="$runs" -v mw="$mw" -v mc="$mc" -v mp="$mp" -v tw="$tw" -v tc="$tc" -v tp="$tp" \
    -v dw="$dw" -v dc="$dc" -v dp="$dp" 'BEGIN {
    printf "medians of %d runs each    wall (s)   CPU (s)   peak memory (MiB)\n", runs
    printf "minimal Qt window        %8.3f  %8.3f  %10.1f\n", mw, mc, mp / 1024
    printf "minimal, one line text   %8.3f  %8.3f  %10.1f\n", tw, tc, tp / 1024
    printf "dentelo                  %8.3f  %8.3f  %10.1f\n", dw, dc, dp / 1024
    printf "dentelo / minimal        %8.2f  %8.2f  %10.2f\n", dw / mw, dc / mc, dp / mp
    printf "dentelo / minimal text   %8.2f  %8.2f  %10.2f\n", dw / tw, dc / tc, dp / tp
}'
