# Prepares the project's Wine prefix and keeps its server running for as long as ./run needs it.

wine=$root/scripts/wine/wine
wine_home=$root/build/wine

wineserver() {
    WINEPREFIX=$wine_home/prefix WINEARCH=win32 /usr/lib/wine/wineserver64 "$@"
}

# Several ./run commands may share the server: each holds a shared lock, and the last one out stops it.
start_wine() {
    if ! /lib/ld-linux.so.2 --version &>/dev/null && [[ ! -d $deps/qemu ]]; then
        step "Fetching QEMU, since this kernel runs no 32-bit programs" "$archive_advice" fetch_qemu
    fi
    mkdir -p "$wine_home/prefix"
    exec 9>"$wine_home/users.lock"
    flock --shared 9
    trap stop_wine EXIT

    # Wine's daemons outlive the commands that start them, so they must not inherit a pipe or the lock.
    [[ -f $wine_home/ready ]] || say "Preparing the Wine prefix"
    if wineserver --persistent </dev/null &>/dev/null 9>&- || [[ ! -f $wine_home/ready ]]; then
        # In the tests' locale: a process in another one rewrites the user's settings under their feet.
        env LC_ALL=ro_RO.UTF-8 "$wine" wineboot --init </dev/null &>"$wine_home/boot.log" 9>&- ||
            fail "Wine did not start: see build/wine/boot.log, or delete build/wine and try again."
        touch "$wine_home/ready"
    fi
}

stop_wine() {
    if flock --exclusive --nonblock 9; then
        wineserver --kill 9>&- || true
        wineserver --wait 9>&-
    fi
}

# Debian 12's own QEMU is too slow for Wine and crashes threaded programs; Debian 13's is static and sound.
fetch_qemu() {
    mkdir -p "$deps/downloads" "$deps/qemu.partial"
    cd "$deps/downloads"
    rm -f qemu-user_*.deb
    debian_get deb trixie download qemu-user
    gcc -m32 -O2 -fPIC -shared -nostdlib "$root/scripts/wine/qemu_shim.c" -o "$deps/qemu.partial/qemu_shim.so"
    dpkg-deb --fsys-tarfile qemu-user_*.deb | unpack "$deps/qemu" --strip-components 3 ./usr/bin/qemu-i386
}
