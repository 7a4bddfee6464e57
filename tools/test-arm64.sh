#!/usr/bin/env bash
# Builds the project for arm64, the phones' processor, and runs every test there under
# qemu's user-mode emulation: plain `char` unsigned, another libc build, another code
# generator, found only by running on it. Among the tests, the arm64 game's headless autoplay
# trace is compared with the host's for the same seed.
#
# Installs what it needs as tools/setup.sh does (idempotent): Debian's cross compiler, qemu
# and the arm64 builds of the project's libraries through multiarch. Builds into
# build-arm64/ (or $DOMVALE_ARM64_BUILD_DIR), the host's game into build/ (or
# $DOMVALE_BUILD_DIR) when it is not built yet. Extra arguments go to the arm64 configure
# step, e.g. -DDOMVALE_WERROR=ON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DOMVALE_ARM64_BUILD_DIR:-$root/build-arm64}
host_build=${DOMVALE_BUILD_DIR:-$root/build}
jobs=${DOMVALE_JOBS:-$(nproc)}

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Host tools, then the arm64 libraries: the same ones tools/setup.sh installs for the host,
# less the benchmarks' (the arm64 tree builds none). Mesa's arm64 drivers let the screen
# tests draw under the host's Xvfb.
arm64_packages=(
  g++-aarch64-linux-gnu qemu-user-static binfmt-support
  pkgconf:arm64 libsqlite3-dev:arm64 libcurl4-openssl-dev:arm64 libssl-dev:arm64
  libsdl2-dev:arm64 libepoxy-dev:arm64 libstb-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64
  libcpp-httplib-dev:arm64 libgl1-mesa-dri:arm64
)
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  echo "test-arm64: adding arm64 to dpkg's architectures"
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi
"$root/tools/setup.sh" "${arm64_packages[@]}"

# Tests start the game and helper programs themselves, so the kernel must hand arm64
# programs to qemu (binfmt_misc, built into the kernel; no module is loaded). qemu's entry
# is registered with the "fix binary" flag: it works inside containers and chroots too.
binfmt=/proc/sys/fs/binfmt_misc
if ! grep -qx enabled "$binfmt/qemu-aarch64" 2>/dev/null; then
  echo "test-arm64: registering qemu for arm64 programs"
  if ! mountpoint -q "$binfmt" && ! "${sudo_cmd[@]}" mount -t binfmt_misc binfmt_misc "$binfmt"; then
    echo "test-arm64: binfmt_misc cannot be mounted here, and the tests start arm64" \
      "programs" >&2
    exit 1
  fi
  "${sudo_cmd[@]}" update-binfmts --enable qemu-aarch64
fi

# The host's game, the yardstick of the trace comparison.
if [ ! -f "$host_build/build.ninja" ]; then
  cmake -S "$root" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$host_build" -j "$jobs" --target domvale

# -O1, a lean level: the tree compiles in about a tenth less time than at -O2, and the
# emulator still runs optimised code, which -O0 would not give it. No benchmarks: their
# figures would measure the emulator.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DDOMVALE_BENCH=OFF \
  -DDOMVALE_HOST_GAME="$host_build/app/domvale" "$@" >/dev/null
cmake --build "$build" -j "$jobs"

ctest --test-dir "$build" --output-on-failure -j "$jobs"
