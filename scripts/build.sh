#!/usr/bin/env bash
# Configures and builds Dentelo into build/ (or the directory given as $1). Any further arguments
# are cmake settings (-DNAME=VALUE); they are given to cmake on every run, so that they take
# effect in a build directory that was configured before as well.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
if (($# > 0)); then
    shift
fi
generator=()
if command -v ninja >/dev/null 2>&1; then
    generator=(-G Ninja)
fi
if [[ ! -f $build_dir/CMakeCache.txt ]]; then
    cmake -S . -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
elif (($# > 0)); then
    cmake -S . -B "$build_dir" "$@"
fi
cmake --build "$build_dir" --parallel "$(nproc)"
