# Brings a fresh Debian 12 to the point where the project builds. Nothing is done twice.

deps=$root/build/deps

packages=(
    ca-certificates cmake ninja-build python3 gcc libc6-dev xz-utils debian-archive-keyring
    g++-mingw-w64-i686-posix libz-mingw-w64-dev googletest
    clang libclang-rt-14-dev clang-format clang-tidy zlib1g-dev libgtest-dev libgmock-dev
    wine wine32:i386 wine64 libgnutls30:i386
    php-cli php-soap php-xml openssl
)

gsoap_tarball=gsoap_2.8.124.orig.tar.gz
gsoap_sha256=1f6727ccf0e84a5dc7c86a554d0b0e2adb12f66b6e601b21d081de9041443800
cryptopp_tarball=libcrypto++_8.7.0+git220824.orig.tar.gz
cryptopp_sha256=6aa99cbacf4d30eb21f0b8fc08f6244e81b024b04a7863032a1133797aa4e8fd

archive_advice="Check that apt can reach Debian's archive."

set_up_toolchain() {
    install_packages
    [[ -d $deps/gsoap ]] || step "Fetching the gSOAP runtime" "$archive_advice" fetch_gsoap
    [[ -d $deps/cryptopp ]] || step "Fetching Crypto++" "$archive_advice" fetch_cryptopp
    [[ -d $deps/mingw ]] ||
        step "Building Crypto++ and GoogleTest" "Delete build/deps and try again." build_libraries
}

install_packages() {
    local package missing=() sudo=() installed
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}:${Architecture}\n') ||
        fail "This script sets up Debian 12 only."
    for package in "${packages[@]}"; do
        [[ $installed$'\n' == *$'\n'"installed $package"[:$'\n']* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        say "These packages are missing and will be installed through sudo: ${missing[*]}"
        sudo -v || fail "Install them as root, after dpkg --add-architecture i386, and try again."
        sudo=(sudo)
    fi
    step "Installing ${missing[*]}" "$archive_advice" apt_install "${missing[@]}"
}

apt_install() {
    "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "$@"
}

# debian_get TYPE SUITE ARGS...
# Runs `apt-get ARGS` in the current folder on one suite of the Debian mirror that this machine uses,
# with package lists of its own, so that the system's apt configuration stays as it is.
debian_get() {
    local type=$1 suite=$2 apt=$deps/apt/$1-$2 mirror
    shift 2
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || fail "apt's sources name no mirror for Debian 12 (bookworm)."
    mkdir -p "$apt"/{lists/partial,cache}
    touch "$apt/status"
    echo "$type [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
        >"$apt/sources.list"
    local options=(
        -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o Dir::State::Lists="$apt/lists" -o Dir::State::status="$apt/status" -o Dir::Cache="$apt/cache"
        -o APT::Architectures="$(dpkg --print-architecture)" -o Acquire::Languages=none
    )
    apt-get "${options[@]}" --error-on=any update
    apt-get "${options[@]}" "$@"
}

debian_mirror() {
    apt-get indextargets --no-release-info --format '$(REPO_URI)' 'Release: bookworm' 'Component: main' |
        sed -n 1p
}

# download_source TARBALL SHA256: fetches a source package's upstream tarball and verifies it.
download_source() {
    mkdir -p "$deps/downloads"
    cd "$deps/downloads"
    debian_get deb-src bookworm source --tar-only "${1%%_*}"
    echo "$2  $1" | sha256sum --check
}

# unpack FOLDER TAR_ARGS...: the folder appears whole or not at all.
unpack() {
    local folder=$1
    shift
    mkdir -p "$folder.partial"
    tar --extract --no-same-owner --directory "$folder.partial" "$@"
    mv "$folder.partial" "$folder"
}

fetch_gsoap() {
    download_source "$gsoap_tarball" "$gsoap_sha256"
    unpack "$deps/gsoap" --file "$gsoap_tarball" --strip-components 2 gsoap-2.8.124/gsoap/stdsoap2.{h,cpp}
}

fetch_cryptopp() {
    download_source "$cryptopp_tarball" "$cryptopp_sha256"
    unpack "$deps/cryptopp" --file "$cryptopp_tarball" --strip-components 1
}

build_libraries() {
    cmake -S "$root/cmake/dependencies" -B "$deps/mingw-build" -G Ninja -D CMAKE_BUILD_TYPE=Release \
        --toolchain "$root/cmake/mingw-i686.cmake" -D CRYPTOPP_SOURCE_DIR="$deps/cryptopp"
    cmake --build "$deps/mingw-build"
    cmake --install "$deps/mingw-build" --prefix "$deps/mingw.partial"
    mv "$deps/mingw.partial" "$deps/mingw"
}
