# Shared by the scripts of this folder; source it.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# is_installed PACKAGE[:ARCHITECTURE]
is_installed() {
    local architecture=${1#*:}
    [[ $1 == *:* ]] || architecture="$(dpkg --print-architecture)|all"
    dpkg-query -W -f '${db:Status-Status} ${Architecture}\n' "$1" 2>/dev/null |
        grep -xE "installed ($architecture)" >/dev/null
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local package missing=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [[ ${missing[*]} != *:armhf* ]] || as_root dpkg --add-architecture armhf
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# packages_for PRESET: the packages that every preset needs, and those listed under [PRESET].
packages_for() {
    awk -v own="[$1]" '/^\[/ { other = $0 != own; next } !other && NF && !/^#/' "$repo/scripts/packages.txt"
}

# build PRESET [TARGET...]: installs what is missing, configures and builds.
build() {
    local preset=$1
    shift
    install_packages $(packages_for "$preset")
    (
        cd "$repo"
        [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    )
}

# For a sanitized program that runs outside CTest.
export_sanitizer_options() {
    export LSAN_OPTIONS=suppressions=$repo/tests/support/leaks.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1
}
