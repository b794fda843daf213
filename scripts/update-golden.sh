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
# The designs in other units, as tests/cli/CMakeLists.txt lists them.
for entry in "worked-example development-kmh --gear-unit+development+--speed-unit+kmh" \
    "worked-example gain-172.5 --gear-unit+gain+--crank+172.5" \
    "compact-speeds kmh --speed-unit+kmh" \
    "touring-triple gain-165 --gear-unit+gain+--crank+165"; do
    read -r name units options <<<"$entry"
    cmake -DTOOL=build/src/cli/dentelo-report -DDESIGN="$PWD/examples/$name.dgn" \
        -DOPTIONS="$options" -DEXPECTED="$PWD/tests/cli/golden/$name.$units.txt" -DUPDATE=1 \
        -P tests/cli/golden_report.cmake
done
git status --short tests/cli/golden
