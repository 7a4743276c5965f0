#!/usr/bin/env bash
# Sets up, builds and starts the walkthrough; arguments go to quorvella_01. The build is the test
# command's, whole, so running the tests afterwards builds nothing new.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/configure.sh" "$build"
cmake --build "$build" -j "$(nproc)" >&2
exec "$build/app/quorvella_01" --content "$root/content" "$@"
