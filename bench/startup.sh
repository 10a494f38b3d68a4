#!/usr/bin/env bash
# Start-up time and peak memory of the desktop program against a minimal Qt
# Widgets window, measured side by side in one run in a virtual X server.
#   start-up: from launch to the MapNotify of the first top-level window
#   memory:   peak resident set (VmHWM) once the window has been up 0.5 s
# Reports the median of RUNS launches of each, alternating.
# Usage: bench/startup.sh [build dir, default build] [runs, default 15]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-15}
programs=("$build/app/sorane" "$build/bench/startup_minimal")

display=
for n in $(seq 160 199); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Each program runs from its own copy of the build folder, so the settings
# file it writes stays out of the build.
cp -r "$build/app" "$work/app"
programs[0]="$work/app/sorane"

# One launch: prints "<milliseconds to map> <peak KB>".
measure() {
  local program=$1 line start end pid peak xev
  coproc XEV { exec xev -root -event substructure; }
  xev=$XEV_PID  # bash forgets XEV_PID once the coprocess has ended
  sleep 0.2
  start=$EPOCHREALTIME
  (cd / && exec "$program" >/dev/null 2>&1) &
  pid=$!
  local mapped=no
  while read -r -t 10 -u "${XEV[0]}" line; do
    if [[ $line == MapNotify* ]]; then
      mapped=yes
      break
    fi
  done
  end=$EPOCHREALTIME
  if [ "$mapped" = no ]; then
    echo "$program showed no window within 10 s" >&2
    exit 1
  fi
  sleep 0.5
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid" "$xev"
  wait "$pid" "$xev" 2>/dev/null || true
  echo "$(((${end/./} - ${start/./}) / 1000)) $peak"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for ((i = 0; i < runs; i++)); do
  for index in 0 1; do measure "${programs[$index]}" >>"$work/$index"; done
done

read -r sorane_ms < <(cut -d' ' -f1 "$work/0" | median)
read -r minimal_ms < <(cut -d' ' -f1 "$work/1" | median)
read -r sorane_kb < <(cut -d' ' -f2 "$work/0" | median)
read -r minimal_kb < <(cut -d' ' -f2 "$work/1" | median)
printf '%-16s %12s %14s\n' program "start-up ms" "peak memory KB"
printf '%-16s %12s %14s\n' sorane "$sorane_ms" "$sorane_kb" startup_minimal "$minimal_ms" "$minimal_kb"
awk -v s="$sorane_ms" -v m="$minimal_ms" -v sk="$sorane_kb" -v mk="$minimal_kb" 'BEGIN {
  printf "start-up ratio %.2f (target <= 1.30); extra memory %.1f MB (target <= 15 MB)\n",
         s / m, (sk - mk) / 1024 }'
