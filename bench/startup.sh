#!/usr/bin/env bash
# Start-up time and peak memory of the desktop program against a minimal Qt
# Widgets window, measured side by side in one virtual X server and one
# session bus (so neither pays for starting a bus). Both times run from the
# launch and end at events seen by build/bench/x_first_frame, which listens
# before the launch:
#   map:          the MapNotify of the first top-level window
#   first frame:  the first drawing into that window (X Damage), the frame
#                 with its content
#   memory:       peak resident set (VmHWM) once the window has been mapped
#                 for 0.5 s
# The two programs alternate; reported are the medians of RUNS launches and
# the medians of the pairwise ratios.
# Usage: bench/startup.sh [build dir, default build] [runs, default 15]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
build=$(realpath "${1:-build}")
runs=${2:-15}
source "$(dirname "$0")/../tests/e2e/x11_session.sh"
watcher=$build/bench/x_first_frame
[ -x "$watcher" ] || fail "$watcher is missing: cmake --build $build --target x_first_frame"
start_xvfb
export QT_QPA_PLATFORM=xcb

# Each program runs from its own copy of the build folder, so the settings
# file it writes stays out of the build.
cp -r "$build/app" "$work/app"
programs=("$work/app/sorane" "$build/bench/startup_minimal")

# next_event WORD: sets $time to the time on the watcher's next line, which
# must be WORD.
next_event() {
  local word
  read -r -t 20 word time <&"$watch" && [ "$word" = "$1" ] ||
    fail "no $1 from the watcher within 20 s: $(cat "$work/watcher.err")"
}

# One launch: appends "<µs to map> <µs to first frame> <peak KB>" to $measured.
measure() {
  local program=$1 watch line start time map frame settle pid peak
  exec {watch}< <(exec timeout 30 "$watcher" 2>"$work/watcher.err")
  read -r -t 20 line <&"$watch" && [ "$line" = ready ] ||
    fail "the watcher did not start: $(cat "$work/watcher.err")"
  start=${EPOCHREALTIME/./}
  (cd / && exec "$program" >/dev/null 2>&1) &
  pid=$!
  background+=("$pid")
  next_event map
  map=$time
  next_event frame
  frame=$time
  exec {watch}<&-
  # the memory figure is taken once the window has settled
  settle=$((map + 500000 - ${EPOCHREALTIME/./}))
  ((settle <= 0)) || sleep "$(printf '0.%06d' "$settle")"
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null) ||
    fail "$program ended within 0.5 s of showing its window"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  unset 'background[-1]'
  measured+=" $((map - start)) $((frame - start)) $peak"
}

median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$1" "$work/runs" | median; }
ratio() { awk -v a="$1" -v b="$2" '{printf "%.3f\n", $a / $b}' "$work/runs" | median; }

for ((i = 0; i < runs; i++)); do
  measured=
  measure "${programs[0]}"
  measure "${programs[1]}"
  echo "${measured# }" >>"$work/runs"
done

# Columns of $work/runs: sorane's map, frame and peak, then the minimal window's.
printf '%-16s %8s %16s %14s\n' program "map ms" "first frame ms" "peak memory KB"
for program in "sorane 1" "startup_minimal 4"; do
  read -r name first <<<"$program"
  printf '%-16s %8.1f %16.1f %14d\n' "$name" "$(column "$first" | awk '{print $1 / 1000}')" \
    "$(column $((first + 1)) | awk '{print $1 / 1000}')" "$(column $((first + 2)))"
done
awk -v map="$(ratio 1 4)" -v frame="$(ratio 2 5)" -v sk="$(column 3)" -v mk="$(column 6)" 'BEGIN {
  printf "median of the pairwise ratios: map %.2f, first frame %.2f; extra memory %.1f MB\n",
    map, frame, (sk - mk) / 1024 }'
