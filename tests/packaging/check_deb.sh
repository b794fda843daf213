#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks its control fields, its files, its
# desktop entry and that it depends on the package of every library its programs link, and on
# the Qt platform plugins.
#   check_deb.sh CPACK BUILD_DIR SCRATCH VERSION SOURCE_DIR BINDIR DATADIR MANDIR gz|plain PROGRAMS...
set -euo pipefail
source "${0%/*}/require_tools.sh"
require_tools dpkg-deb dpkg-query readelf ldd desktop-file-validate
cpack=$1 build_dir=$2 scratch=$3 version=$4
shift 4
here=$(dirname "$0")
rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
architecture=$(dpkg --print-architecture)
deb=$scratch/dentelo_${version}_$architecture.deb
if [[ ! -f $deb ]]; then
    echo "no $(basename "$deb") in $scratch:"
    ls "$scratch"
    exit 1
fi

status=0
expect_field() {
    local value
    value=$(dpkg-deb --field "$deb" "$1")
    if [[ $value != "$2" ]]; then
        echo "$1 is '$value', expected '$2'"
        status=1
    fi
}
expect_field Package dentelo
expect_field Version "$version"
expect_field Architecture "$architecture"
expect_field Section science

contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
while read -r file; do
    if ! grep -qxF "./usr/$file" <<<"$contents"; then
        echo "not in the package: /usr/$file"
        status=1
    fi
done < <(bash "$here/expected_files.sh" "$@")

# The package names of the Depends field, without versions; alternatives count as well.
depends=$(dpkg-deb --field "$deb" Depends | sed -E 's/[,|]/\n/g' | sed -E 's/\(.*\)//; s/^ +| +$//g')
echo "Depends: $(dpkg-deb --field "$deb" Depends)"
need_package() {
    if ! grep -qxF "$1" <<<"$depends"; then
        echo "Depends lacks $1 ($2)"
        status=1
    fi
}
# With a merged /usr, dpkg knows a library by the /lib or /usr/lib spelling its package used.
owner_of() {
    local path short
    for path in "$1" "$(readlink -f "$1")"; do
        short=${path#/usr}
        for candidate in "$path" "$short" "/usr$short"; do
            if dpkg-query --search "$candidate" 2>/dev/null | sed -E 's/[:,].*//' | head -n 1 |
                grep .; then
                return
            fi
        done
    done
}

unpacked=$scratch/unpacked
dpkg-deb --extract "$deb" "$unpacked"
bindir=$2 datadir=$3

# The desktop starts the program with the file that was double-clicked or opened with it, and
# says that the desktop started it. Hints and warnings count as failures too.
entry=$unpacked/usr/$datadir/applications/dentelo.desktop
exec_line=$(grep -E '^Exec=' "$entry" || true)
if [[ $exec_line != 'Exec=dentelo --desktop %f' ]]; then
    echo "the desktop entry has '$exec_line', expected 'Exec=dentelo --desktop %f'"
    status=1
fi
if ! validation=$(desktop-file-validate "$entry" 2>&1) || [[ -n $validation ]]; then
    echo "desktop-file-validate refuses the packaged desktop entry:"
    echo "$validation"
    status=1
fi

for program in "$unpacked/usr/$bindir"/*; do
    name=$(basename "$program")
    uses_gui=no
    while read -r library; do
        path=$(ldd "$program" | awk -v lib="$library" '$1 == lib {print $3}')
        owner=$(owner_of "$path")
        if [[ -z $owner ]]; then
            echo "no Debian package owns $library ($path), which $name links"
            status=1
            continue
        fi
        need_package "$owner" "$name links $library"
        if [[ $library == libQt6Gui.so.* ]]; then
            uses_gui=yes
        fi
    done < <(readelf --dynamic "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
    if [[ $uses_gui == yes ]]; then
        need_package qt6-qpa-plugins "$name opens Qt windows or offscreen surfaces"
    fi
done
exit $status
