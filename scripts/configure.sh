#!/usr/bin/env bash
# The one build configuration that the run and test commands share, so that either builds on
# what the other built. Usage: configure.sh BUILD_DIR [extra CMake arguments]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
shift
bash "$root/scripts/setup.sh" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVELLA_WERROR=ON "$@" >/dev/null
