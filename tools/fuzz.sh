#!/usr/bin/env bash
# Builds the configuration document fuzzer with clang into build-fuzz/ (or
# $DOMVALE_FUZZ_BUILD_DIR) and runs it for SECONDS. Any finding (crash, sanitizer report,
# input slower than the timeout, memory beyond the limit, leak) fails the run; the input
# that caused it is left in the build directory's findings/ folder.
set -euo pipefail
if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DOMVALE_FUZZ_BUILD_DIR:-$root/build-fuzz}
cpus=$(nproc)
jobs=${DOMVALE_JOBS:-$(( cpus < 4 ? cpus : 4 ))}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDOMVALE_FUZZ=ON -DDOMVALE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target ostrel_document_fuzzer

# New inputs go to a working corpus in the build directory; the seeds stay as committed.
corpus=$build/fuzz-corpus/ostrel
findings=$build/findings/
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
echo "== fuzzing the configuration document for ${seconds}s"
"$build/fuzz/ostrel/ostrel_document_fuzzer" "$corpus" "$root/fuzz/ostrel/corpus" \
  -dict="$root/fuzz/ostrel/document.dict" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -max_len=16384 \
  -artifact_prefix="$findings" -print_final_stats=1
