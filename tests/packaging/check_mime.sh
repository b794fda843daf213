#!/usr/bin/env bash
# Builds a scratch MIME database from the package's MIME file alone and checks that design files
# get their type, comment and generic icon.
#   check_mime.sh MIME_XML DATA_DIR/mime
set -euo pipefail
source "${0%/*}/require_tools.sh"
require_tools update-mime-database
mime_xml=$1 database=$2
rm -rf "$database"
mkdir -p "$database/packages"
cp "$mime_xml" "$database/packages/dentelo.xml"
# Inside the search path, so that the tool has no reason to add a note about it.
messages=$(XDG_DATA_HOME=$(dirname "$database") update-mime-database "$database" 2>&1)
status=0
if [[ -n $messages ]]; then
    echo "update-mime-database complained: $messages"
    status=1
fi
if ! grep -qxE '[0-9]+:application/x-dentelo-design:\*\.dgn' "$database/globs2"; then
    echo "*.dgn is not mapped to application/x-dentelo-design"
    status=1
fi
if ! grep -qxF 'application/x-dentelo-design:x-office-document' "$database/generic-icons"; then
    echo "design files have no generic icon"
    status=1
fi
if ! grep -q '<comment>Dentelo gear design</comment>' \
    "$database/application/x-dentelo-design.xml"; then
    echo "design files have no comment"
    status=1
fi
exit $status
