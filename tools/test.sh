#!/usr/bin/env bash
# Installs what the project needs, builds it, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" "$@"
build=${DOMVALE_BUILD_DIR:-$root/build}
jobs=$(nproc)
ctest --test-dir "$build" --output-on-failure -j "${DOMVALE_JOBS:-$(( jobs < 4 ? jobs : 4 ))}"
