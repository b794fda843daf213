#!/usr/bin/env bash
# Sets the machine up, builds Dentelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec build/src/cli/dentelo-report examples/worked-example.dgn
