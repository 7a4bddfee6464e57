#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted as .clang-format says; prints
# the files that are not and fails. `clang-format -i FILE` formats one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
report=$(git ls-files -z -- '*.h' '*.hpp' '*.cpp' | xargs -0 clang-format --dry-run 2>&1)
unformatted=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: warning: code should be clang-formatted' <<<"$report" |
              cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
  echo "not formatted (clang-format -i FILE formats one):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  exit 1
fi
echo "formatting: every file as .clang-format says"
