#!/usr/bin/env bash
# Redraws the icon and renders the hicolor PNGs that are committed beside it. Needs python3 and
# rsvg-convert (Debian package librsvg2-bin); the build itself only copies the results.
set -euo pipefail
cd "$(dirname "$0")"
python3 draw_icon.py full >dentelo.svg
python3 draw_icon.py small >dentelo-small.svg
python3 draw_icon.py tiny >dentelo-tiny.svg
for size in 16 32 48 64 128 256; do
    case $size in
    16) source=dentelo-tiny.svg ;;
    32) source=dentelo-small.svg ;;
    *) source=dentelo.svg ;;
    esac
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "$source" \
        --output "hicolor/${size}x${size}/apps/dentelo.png"
done
