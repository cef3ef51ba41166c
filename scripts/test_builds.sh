# Which builds a pattern of `./run test` can match. A test's name begins with its build, so a pattern that
# begins with one build's name, with or without an escaped dot or a leading anchor, and has no alternative
# matches the tests of that build alone: the others need not be compiled.

# test_builds PATTERN: prints the builds, separated by blanks.
test_builds() {
    local one_build='^\^?(release|checked|native)\\?\.[^|]*$'
    if [[ $1 =~ $one_build ]]; then
        echo "${BASH_REMATCH[1]}"
    else
        echo release checked native
    fi
}
