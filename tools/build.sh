#!/usr/bin/env bash
# Configures and builds the project into build/ (or $DOMVALE_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DDOMVALE_SANITIZE=ON. CMake keeps an
# option in the build directory's cache for every later call until it is given again with
# another value, so the options in effect are printed before the build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DOMVALE_BUILD_DIR:-$root/build}
jobs=${DOMVALE_JOBS:-$(nproc)}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${DOMVALE_BUILD_TYPE:-RelWithDebInfo} "$@"
echo "build.sh: $build builds with" \
  $(sed -nE 's/^(CMAKE_BUILD_TYPE|CMAKE_CXX_COMPILER|DOMVALE_[A-Z_]+):[A-Z]+=(.+)$/\1=\2/p' \
      "$build/CMakeCache.txt")
cmake --build "$build" -j "$jobs"
