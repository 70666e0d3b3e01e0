#!/usr/bin/env bash
# Installs the build, builds a host against the installed package alone, installs the host beside it, and lets it
# show the README's example from there.
# Usage: installed-host.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
unset QML2_IMPORT_PATH LD_LIBRARY_PATH

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Moved after the installation, as a package is.
cmake --install "$1" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
test -s "$work"/prefix/lib*/qml/tyxQuick/tyxQuick.qmltypes

cmake -S "$2/tests/package/host" -B "$work/host" -G Ninja \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_INSTALL_PREFIX="$work/prefix" >/dev/null
cmake --build "$work/host"
cmake --install "$work/host" >/dev/null
# So is the panel, with the module in its prefix.
mv "$work/prefix" "$work/panel"

sed -n '/^```qml$/,/^```$/{/^```/!p}' "$2/README.md" >"$work/example.qml"
cp "$2/docs/dial.svg" "$work"
"$work/panel/bin/host" "$work/example.qml"
