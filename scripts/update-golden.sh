#!/usr/bin/env bash
# Rewrites the committed dentelo-report outputs after an intended change; review the diff.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh default
cmake -S . -B build >/dev/null
for design in examples/*.dgn tests/data/*.dgn; do
    name=$(basename "$design" .dgn)
    cmake -DTOOL=build/src/cli/dentelo-report -DDESIGN="$PWD/$design" \
        -DEXPECTED="$PWD/tests/cli/golden/$name.txt" -DUPDATE=1 -P tests/cli/golden_report.cmake
done
git status --short tests/cli/golden
