#!/usr/bin/env bash
# Configures and builds the project into build/ (or $DOMVALE_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DDOMVALE_SANITIZE=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DOMVALE_BUILD_DIR:-$root/build}
jobs=${DOMVALE_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${DOMVALE_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
cmake --build "$build" -j "$jobs"
