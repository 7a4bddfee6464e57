#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with, and those given as
# arguments (tools/test-arm64.sh adds its cross compiler and arm64 libraries so).
# Idempotent: packages already present are skipped, and nothing is asked.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libglm-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  libsdl2-dev libepoxy-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev libcpp-httplib-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri glslang-tools xdotool
  ca-certificates tzdata
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
