# Layout and static checks of our own C and C++.

all_sources() {
    (cd "$root" && find . -path ./build -prune -o \( -name '*.[ch]' -o -name '*.cpp' \) -printf '%P\n' | sort)
}

run_format() {
    install_packages
    cd "$root"
    all_sources | xargs clang-format -i
}

run_lint() {
    local sources=("$@")
    ((${#sources[@]})) || mapfile -t sources < <(all_sources)
    set_up_toolchain
    cd "$root"
    step "Checking the layout" "Run ./run format." clang-format --dry-run --Werror "${sources[@]}"
    compile release generated_headers
    step "Running clang-tidy" "Mend the findings above." tidy "${sources[@]}"
}

# Checks those of the files that the release build compiles; headers are checked through them.
tidy() {
    local library=/usr/lib/gcc/i686-w64-mingw32/12-posix/include/c++ file
    local flags=(--target=i686-w64-mingw32 -nostdinc++ -isystem"$library"{,/i686-w64-mingw32,/backward} -w)
    flags+=(-fno-caret-diagnostics) # Also silences the count of findings in system headers.
    for file in "$@"; do
        if [[ $file == *.cpp ]] && grep -qF "/$file\"" build/release/compile_commands.json; then
            echo "$file"
        fi
    done | xargs -r -n 1 -P "$(nproc)" clang-tidy --quiet -p build/release "${flags[@]/#/--extra-arg=}"
}
