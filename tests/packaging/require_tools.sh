# Sourced by the packaging checks. scripts/setup.sh installs every tool they run, so a missing
# one means the machine was not set up: the check fails and names it, rather than passing unseen.
# Only shell builtins are used here, so that the message comes out whatever PATH holds.
require_tools() {
    local tool missing=0
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed; scripts/setup.sh installs it"
            missing=1
        fi
    done
    if ((missing)); then
        exit 1
    fi
}
