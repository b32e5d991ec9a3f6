#!/usr/bin/env bash
# run.sh [PATTERN [BUILD-FOLDER]]: the long forms of the endurance tests, after ./check has built them. PATTERN picks
# some: RandomPlay (100,000 steps over 20 seeds), Killed (201 kills) or BadStorage. JOBS limits the processes.
set -euo pipefail
tests=${2:-$(dirname "$(readlink -f "$0")")/../../build}/endurance_tests
export HARROWMEDE_LONG_FORM=1

# Each test has a process of its own, so that a crash ends only that one.
run_one() {
    local output
    if output=$("$1" --gtest_filter="$2" --gtest_brief=1 2>&1); then
        echo "passed $2"
    else
        printf 'FAILED %s\n%s\n' "$2" "$output"
        return 1
    fi
}
export -f run_one

"$tests" --gtest_list_tests --gtest_filter="*${1:-}*" | awk '/^[^ ]+\.$/ { suite = $1 } /^  / { print suite $1 }' |
    xargs -r -n 1 -P "${JOBS:-$(nproc)}" bash -c 'run_one "$@"' - "$tests"
