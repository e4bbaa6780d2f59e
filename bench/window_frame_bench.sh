#!/usr/bin/env bash
# Frame time of a six-car race in the real window, the way a phone-class machine would run it: 1280x720
# under Xvfb with Mesa's software renderer, the process pinned to two cores. One run per quality level;
# each writes a --perf-report (median and 95th percentile of game logic, physics, render submission,
# glFinish and the buffer swap, draw calls, triangles, peak resident memory, start-up to the first frame).
#
#   bench/window_frame_bench.sh                 # build/hoverline, Arcade:6, 1200 frames, cores 0,1
#   BUILD=build LEVEL=Arcade:6 FRAMES=1200 CORES=0,1 QUALITIES="medium low" OUT=/tmp/hl-bench \
#     bench/window_frame_bench.sh
#
# Not part of `make test`: it takes a minute or two and its numbers depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
LEVEL=${LEVEL:-Arcade:6}   # five opponents: six cars
FRAMES=${FRAMES:-1200}     # twenty seconds of race at 60 frames a second
CORES=${CORES:-0,1}
QUALITIES=${QUALITIES:-medium low high}
OUT=${OUT:-$BUILD/window-bench}

[ -x "$BUILD/hoverline" ] || { echo "no $BUILD/hoverline: build first (make build)" >&2; exit 2; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 2; }
mkdir -p "$OUT"
data=$(mktemp -d)  # a fresh profile each run, never the player's own
trap 'rm -rf "$data"' EXIT

# Pulls "name": {"median": M, "p95": P ...} out of the pretty-printed report without needing jq.
spread() {
  awk -v key="\"$2\": {" '
    index($0, key) { on = 1; next }
    on && /"median"/ { gsub(/[",]/, ""); m = $2 }
    on && /"p95"/ { gsub(/[",]/, ""); p = $2; printf "%s/%s", m, p; exit }' "$1"
}
value() { awk -v key="\"$2\":" 'index($0, key) { gsub(/[",]/, ""); print $2; exit }' "$1"; }

row='%-7s %-13s %-13s %-13s %-13s %-11s %-13s %-13s %-13s %-9s %-7s %-7s %-7s %-7s\n'
printf "$row" quality "logic ms" "physics ms" "render ms" "gpu ms" "present ms" "frame ms" "piped ms" "cpu ms" \
  draws peakMiB "1st ms" "cpu ms" "race ms"
for q in $QUALITIES; do
  rm -rf "${data:?}"/*
  report="$OUT/perf-$q.json"
  xvfb-run -a -s "-screen 0 1280x720x24" taskset -c "$CORES" "$BUILD/hoverline" --data-dir "$data" \
    --skip-splash --race "$LEVEL" --autopilot --quality "$q" --frames "$FRAMES" --perf-report "$report" \
    > "$OUT/run-$q.log" 2>&1
  printf "$row" "$q" "$(spread "$report" logic)" "$(spread "$report" physics)" "$(spread "$report" render)" \
    "$(spread "$report" gpu)" "$(spread "$report" present)" "$(spread "$report" total)" \
    "$(spread "$report" pipelinedMs | sed 's/^$/-/')" "$(spread "$report" cpu)" "$(spread "$report" drawCalls)" "$(value "$report" peakResidentMiB)" \
    "$(value "$report" firstFrameMs)" "$(value "$report" cpuMsToFirstFrame)" "$(value "$report" firstRaceFrameMs)"
done
echo "(median/p95 of the racing frames; frame: split frames, each waited for with glFinish; piped: frames"
echo " left to the driver's pipeline, alternating with the split ones in blocks of 30; cpu: processor time"
echo " of all the game's threads per frame, and until the first frame; 1st/race: wall-clock start-up to the first frame and to the first with the race up;"
echo " reports in $OUT)"
