#!/usr/bin/env bash
# Installs a build of the library, then a copy of the stand-in Dorvane and a panel beside it, each as the hosting
# guide says, moves the prefix, and lets the panel show the README's example and a control from there.
# Usage: installed-host.sh BUILD_FOLDER SOURCE_FOLDER [IMPORT_DIR]
# With IMPORT_DIR, the library is first configured and built in BUILD_FOLDER, with that import folder.
set -euo pipefail
unset QML2_IMPORT_PATH LD_LIBRARY_PATH

fail() {
    echo "installed-host.sh: $*" >&2
    exit 1
}
trap 'echo "installed-host.sh: this failed: $BASH_COMMAND" >&2' ERR

[ $# -ge 2 ] || fail "Usage: installed-host.sh BUILD_FOLDER SOURCE_FOLDER [IMPORT_DIR]"
build=$1
source=$2
guide=$source/docs/hosting.md
[ -f "$guide" ] || fail "$source is not the source of tyxQuick"

# block DOCUMENT SECTION LANGUAGE: the code blocks in that language under that heading of the document.
block() {
    sed -n "/^## $2\$/,/^## /{/^\`\`\`$3\$/,/^\`\`\`\$/{/^\`\`\`/!p}}" "$1"
}

# holds FILE LINE...: the documents show what this test runs, so FILE has each of the lines, indented or not.
holds() {
    local file=$1 line
    shift
    for line in "$@"; do
        grep -qxF -- "$line" <(sed 's/^ *//' "$file") || fail "$file does not do what the documents show: $line"
    done
}

# The guide's commands, with another import folder.
if [ $# -ge 3 ]; then
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYX_BUILD_EXAMPLES=OFF \
        -DTYX_INSTALL_IMPORT_DIR="$3" >/dev/null
    cmake --build "$build" -- --quiet
fi

[ -f "$build/cmake_install.cmake" ] || fail "$build is not a configured build of tyxQuick"
module=$build/qml/tyxQuick
grep -qx 'typeinfo tyxQuick.qmltypes' "$module/qmldir" 2>/dev/null ||
    fail "$build makes no type description: CMake found no qmlplugindump (Debian: qtdeclarative5-dev-tools)"
for file in libtyxQuick.so tyxQuick.qmltypes; do
    [ -s "$module/$file" ] || fail "$build has no $file yet: build all of it, not only some targets"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Moved after the installation, as a package is.
cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/prefix"
library=$(find "$work/prefix" -name libtyxQuick.so)
[ -s "${library%/*}/tyxQuick.qmltypes" ] || fail "The type description is not installed beside the library"

# A module of the host's own, from a copy of the stand-in outside the tree.
mapfile -t lines < <(block "$guide" Dorvane cmake)
[ ${#lines[@]} -gt 0 ] || fail "The guide shows no CMake lines for Dorvane"
holds "$source/examples/dorvane/CMakeLists.txt" "${lines[@]}"
cp -r "$source/examples/dorvane" "$work/dorvane"
cmake -S "$work/dorvane" -B "$work/dorvane/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/dorvane/build" -- --quiet
cmake --install "$work/dorvane/build" --prefix "$work/prefix" >/dev/null

# The README, the guide and the panel give the engine the same import path.
for document in "$source/README.md" "$guide"; do
    line=$(grep -m1 '^engine\.addImportPath(' "$document" | sed 's| *//.*||') || fail "$document shows no import path"
    holds "$source/tests/package/host/main.cpp" "$line"
done
block "$guide" "Building a host" cmake >"$work/recipe.cmake"
cmake -S "$source/tests/package/host" -B "$work/host" -G Ninja -DGUIDE_RECIPE="$work/recipe.cmake" \
    -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_INSTALL_PREFIX="$work/prefix" >/dev/null
cmake --build "$work/host" -- --quiet
cmake --install "$work/host" >/dev/null
# So is the panel, with the modules in its prefix.
mv "$work/prefix" "$work/panel"

block "$source/README.md" "An example" qml >"$work/example.qml"
cp "$source/docs/dial.svg" "$work"
"$work/panel/bin/panel" "$work/example.qml"
"$work/panel/bin/panel" "$source/tests/package/toggle.qml"
