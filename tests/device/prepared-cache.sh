#!/usr/bin/env bash
# Ships a cache the way a product does: written by the gallery on this machine, put beside the device's gallery
# as "SvgCache". The device must then draw every page on OpenGL ES without making a single field.
# Leaves the screenshots of both in native/ and device/.
# Usage: prepared-cache.sh NATIVE_GALLERY DEVICE_GALLERY EMULATOR...
set -euo pipefail

rm -rf native device
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# fields_made NAME COMMAND...: runs a gallery with an empty cache location and counts the fields it announces.
fields_made() {
    if ! XDG_CACHE_HOME=$work/$1 "${@:2}" >"$work/$1.log" 2>&1; then
        cat "$work/$1.log" >&2
        return 1
    fi
    grep -c 'Creating texture for' "$work/$1.log" || true
}

here=$(fields_made native env -u QML2_IMPORT_PATH -u GALLIUM_DRIVER "$1" --gles --still --screenshots native)
cp -r "$work/native/tyxQuick-gallery" "$work/SvgCache"
cp "$2" "$work/gallery"
there=$(fields_made device "${@:3}" "$work/gallery" --gles --still --screenshots device)

echo "Fields made on this machine: $here. Made again on the device: $there."
[ "$here" -gt 0 ] && [ "$there" -eq 0 ]
