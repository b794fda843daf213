#!/usr/bin/env bash
# Runs each packaging check where none of the tools it needs can be found: it must fail and name
# the missing tool, so that a machine that was not set up never passes or skips them unseen.
#   check_missing_tools.sh CHECKS_DIR
set -uo pipefail
checks=$1
nowhere=$(mktemp -d)
trap 'rm -rf "$nowhere"' EXIT
status=0
expect_missing() {
    local tool=$1 output code
    shift
    output=$(PATH=$nowhere "$BASH" "$@" 2>&1)
    code=$?
    if [[ $code -ne 1 || $output != *"$tool is not installed"* ]]; then
        echo "${1##*/} without $tool exited with $code, expected 1 and a message naming it:"
        echo "$output"
        status=1
    fi
}
expect_missing desktop-file-validate "$checks/run_validator.sh" desktop-file-validate dentelo.desktop
expect_missing appstreamcli "$checks/run_validator.sh" appstreamcli validate --no-net dentelo.xml
expect_missing update-mime-database "$checks/check_mime.sh" dentelo-mime.xml "$nowhere/mime"
expect_missing groff "$checks/check_man_pages.sh" dentelo.1
expect_missing dpkg-deb "$checks/check_deb.sh" cpack build "$nowhere/deb" 2.0
expect_missing readelf "$checks/check_install.sh" cmake build "$nowhere/prefix"
exit $status
