# Progress and failure messages. They go to standard error, which keeps standard output for results.

say() {
    echo "==> $*" >&2
}

fail() {
    echo "error: $*" >&2
    exit 1
}

# step TITLE ADVICE COMMAND...
# Prints the title and runs the command quietly. If it fails, shows its output and the advice.
step() {
    local title=$1 advice=$2 output status
    shift 2
    say "$title"
    # Not tested with `||`, which would switch `set -e` off inside a command that is a function.
    set +e
    output=$(set -e && "$@" 2>&1 </dev/null)
    status=$?
    set -e
    if ((status != 0)); then
        echo "$output" >&2
        fail "$title failed. $advice"
    fi
}
