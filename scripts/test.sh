#!/usr/bin/env bash
# Sets up, builds and runs every test. BUILD_DIR and CMAKE_ARGS may be set by the caller; without
# them the build is the run command's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
# shellcheck disable=SC2086
bash "$root/scripts/configure.sh" "$build" ${CMAKE_ARGS:-}
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
# The suites once more in one process, in random order: no suite may depend on another's state.
"$build/tests/quorvella_tests" --gtest_shuffle --gtest_brief=1
