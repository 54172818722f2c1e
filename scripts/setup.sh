# What ./play, ./test and the other scripts share. It is sourced, and moves to the project's folder.
# shellcheck shell=bash

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build_packages=(
    build-essential cmake ninja-build ccache mold pkg-config
    libsdl2-dev libcairo2-dev libpango1.0-dev libcurl4-openssl-dev libsodium-dev libpugixml-dev zlib1g-dev
    nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev
    fonts-noto-core fonts-noto-cjk fonts-noto-mono xdg-utils
)

say() {
    echo "==> $*"
}

fail() {
    echo "error: $*" >&2
    exit 1
}

has() {
    command -v "$1" >/dev/null
}

# install_packages name...: those of the Debian packages that are missing.
install_packages() {
    if ! has dpkg-query; then
        say "This is not Debian, so nothing is installed. You need the likes of: $*"
        return
    fi

    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        has sudo || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || say "Not every package list could be fetched; trying with those at hand"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        fail "could not install ${missing[*]}"
}

install_icons() {
    local installed_from=node_modules/.installed-from.json
    cmp -s package-lock.json "$installed_from" && return
    # Debian's npm conflicts with other builds of Node, which bring their own.
    has npm || install_packages npm
    say "Installing the icon set"
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error || fail "npm could not install the icon set"
    cp package-lock.json "$installed_from"
}

set_up() {
    install_packages "${build_packages[@]}"
    install_icons
}

# configure folder [CMake option...]: only once; after that the build keeps itself up to date.
configure() {
    [[ -f $1/build.ninja ]] && return
    say "Configuring $1 (the first build takes a few minutes)"
    cmake -S . -G Ninja --log-level=WARNING -B "$@" || fail "CMake could not configure $1"
}

# build folder [target...]
build() {
    say "Building in $1"
    cmake --build "$1" -- "${@:2}" || fail "the build failed; the reason is above"
}

# run_tests folder [CTest option...]
run_tests() {
    say "Running the tests in $1"
    ctest --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure --no-tests=error --timeout 300 \
        --progress --test-dir "$@" || fail "tests failed in $1"
}
