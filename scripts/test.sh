#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test: the suite, the same suite built
# with AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzzer for a bounded time
# (DENTELO_FUZZ_SECONDS, 20 by default). With --quick only the plain suite runs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
if [[ ${1:-} == --quick ]]; then
    exit 0
fi
bash scripts/test-sanitized.sh build-asan
bash scripts/fuzz.sh "${DENTELO_FUZZ_SECONDS:-20}"
