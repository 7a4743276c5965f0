#!/usr/bin/env bash
# Sets up, builds and starts the walkthrough; arguments go to quorvella_01.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvella_01 >&2
exec "$build/app/quorvella_01" --content "$root/content" "$@"
