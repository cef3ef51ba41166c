#!/usr/bin/env bash
# Checks which builds `./run test` compiles for a pattern.
set -euo pipefail
source "$(dirname "$0")/../../scripts/test_builds.sh"

failed=0
expect() {
    local got
    got=$(test_builds "$1")
    if [[ $got != "$2" ]]; then
        echo "test_builds '$1' gave '$got', not '$2'"
        failed=1
    fi
}

expect 'release.Partners' release
expect 'release\.Partners' release
expect '^checked\.Stock\.' checked
expect 'native.Dispatch' native
expect '.' 'release checked native'
expect 'Partners' 'release checked native'
expect 'Stock.release' 'release checked native'
expect 'release\.Stock|native\.Dispatch' 'release checked native'
exit "$failed"
