#!/usr/bin/env bash
# Runs a validator, which must be installed.
#   run_validator.sh TOOL ARGUMENTS...
set -euo pipefail
source "${0%/*}/require_tools.sh"
require_tools "$1"
exec "$@"
