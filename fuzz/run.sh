#!/usr/bin/env bash
# Builds the record-parser fuzzer with clang and runs it for N seconds (default 60):  fuzz/run.sh [N]
# The corpus grows in build-fuzz/corpus, seeded from fuzz/corpus; crashes are written to build-fuzz/crashes/.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOVERLINE_FUZZ=ON -DHOVERLINE_TESTS=OFF -DHOVERLINE_BENCH=OFF >/dev/null
ninja -C "$build" hl_fuzz_records

mkdir -p "$build/corpus" "$build/crashes"
"$build/fuzz/hl_fuzz_records" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/crashes/" -print_final_stats=1 "$build/corpus" "$root/fuzz/corpus"
