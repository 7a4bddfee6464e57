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
# step, e.g. -DDOMVALE_WERROR=ON. Ends with where its time went: the build, the tests, and the
# slowest tests under emulation.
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

# Under emulation everything runs several times slower than on the host: the tests' time
# limits and their own waits for something to happen are multiplied by this factor.
wall_clock_scale=${DOMVALE_WALL_CLOCK_SCALE:-5}
export DOMVALE_WALL_CLOCK_SCALE=$wall_clock_scale
echo "test-arm64: time limits times $wall_clock_scale under emulation"

# A lean build: no benchmarks (their figures would measure the emulator), no fuzzers, no debug
# information. -O1: the tree compiles in a tenth less time than at -O2; -O0 would save another
# tenth but hand the emulator unoptimised code, whose slower tests would cost more than that.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" -DDOMVALE_BENCH=OFF \
  -DDOMVALE_FUZZ=OFF -DDOMVALE_WALL_CLOCK_SCALE="$wall_clock_scale" \
  -DDOMVALE_HOST_GAME="$host_build/app/domvale" "$@" >/dev/null
began=$SECONDS
cmake --build "$build" -j "$jobs"
built=$SECONDS

# The window tests that play the whole street draw it on the software renderer, itself
# emulated here: several minutes a case. One case of each runs under emulation (the first
# plot's shots at the default size, the first seed at both sizes); the host runs them all, and
# the arm64 game's play is compared with the host's by its trace.
emulated_window_cases='JobShotsTest.*/(plot[12]_|plot0_1080)|HumanPlayWindowTest.*/seed[2-5]_'

log="$build/ctest.log"
status=0
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E "$emulated_window_cases" |
  tee "$log" || status=$?

minutes() { printf '%dm%02ds' $(( $1 / 60 )) $(( $1 % 60 )); }
echo "test-arm64: built in $(minutes $(( built - began ))), tests ran in" \
  "$(minutes $(( SECONDS - built ))) on $jobs jobs; the slowest under emulation:"
sed -nE 's/^.* Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' "$log" | sort -rn |
  awk 'NR <= 10 { printf "  %7.1f s  %s\n", $1, $2 }'
exit "$status"
