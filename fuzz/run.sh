#!/usr/bin/env bash
# Builds the fuzzers with clang and runs each for N seconds (default 60):  fuzz/run.sh [N] [TARGET...]
# Targets: records (the player's files, the default), track, layout, modes, cars, inventory, ads (the
# authored data; seeded from data/). Each corpus grows in build-fuzz/corpus/TARGET, crashes are written to
# build-fuzz/crashes/TARGET-*.
set -euo pipefail
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(records)
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOVERLINE_FUZZ=ON -DHOVERLINE_TESTS=OFF -DHOVERLINE_BENCH=OFF -DHOVERLINE_PCH=OFF >/dev/null
ninja -C "$build" -j "${JOBS:-6}" "${targets[@]/#/hl_fuzz_}"

seeds() {
  case "$1" in
    records) echo "$root/fuzz/corpus" ;;
    track) echo "$root/data/tracks/arcade.json" ;;
    layout) echo "$root/data/tracks/layouts" ;;
    modes | cars | inventory | ads) echo "$root/data/$1.json" ;;
  esac
}

for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/crashes"
  # libFuzzer reads seed folders, not files: a lone seed file is copied in.
  seed="$(seeds "$target")"
  if [ -f "$seed" ]; then cp "$seed" "$corpus/"; seed=""; fi
  echo "== $target for ${seconds}s"
  "$build/fuzz/hl_fuzz_$target" -max_total_time="$seconds" -max_len=16384 -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$build/crashes/$target-" -print_final_stats=1 "$corpus" $seed
done
