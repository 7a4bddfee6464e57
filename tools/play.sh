#!/usr/bin/env bash
# Installs what the project needs, builds it, and plays; arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
"$root/tools/build.sh" >/dev/null
exec "${DOMVALE_BUILD_DIR:-$root/build}/app/domvale" "$@"
