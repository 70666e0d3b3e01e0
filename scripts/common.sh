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

# How long to wait for another package manager to finish.
apt_lock_timeout_s=600

# apt_get ARGUMENT...: runs apt-get as root, waiting for the locks of dpkg rather than failing at once.
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive LC_ALL=C \
        apt-get -o DPkg::Lock::Timeout="$apt_lock_timeout_s" "$@"
}

# apt does not wait for the lock of its package lists, so an update that finds it held is tried again.
update_package_lists() {
    local deadline=$((SECONDS + apt_lock_timeout_s)) errors
    until errors=$(apt_get update -qq 2>&1 >/dev/null); do
        if [[ $errors != *"Could not get lock"* ]] || ((SECONDS >= deadline)); then
            echo "$errors" >&2
            return 1
        fi
        echo "Waiting for another package manager to update its lists"
        sleep 5
    done
    [ -z "$errors" ] || echo "$errors" >&2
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
    update_package_lists
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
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
