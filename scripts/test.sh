#!/usr/bin/env bash
# Sets up, builds and runs every test. BUILD_DIR and CMAKE_ARGS may be set by the caller.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh"
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELLA_WERROR=ON ${CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
# The suites once more in one process, in random order: no suite may depend on another's state.
"$build/tests/quorvella_tests" --gtest_shuffle --gtest_brief=1
