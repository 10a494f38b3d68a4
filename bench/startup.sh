#!/usr/bin/env bash
# Start-up time and peak memory of the desktop program against a minimal Qt
# Widgets window, measured side by side in one virtual X server and one
# session bus (so neither pays for starting a bus):
#   start-up: from launch to the MapNotify of its first top-level window,
#             seen by an event watch that is ready before the launch
#   memory:   peak resident set (VmHWM) once the window has been up 0.5 s
# The two programs alternate; reported are the medians of RUNS launches and
# the median of the pairwise ratios.
# Usage: bench/startup.sh [build dir, default build] [runs, default 15]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
build=$(realpath "${1:-build}")
runs=${2:-15}
source "$(dirname "$0")/../tests/e2e/x11_session.sh"
start_xvfb
export QT_QPA_PLATFORM=xcb

# Each program runs from its own copy of the build folder, so the settings
# file it writes stays out of the build.
cp -r "$build/app" "$work/app"
programs=("$work/app/sorane" "$build/bench/startup_minimal")

# One launch: prints "<milliseconds to map> <peak KB>".
measure() {
  local program=$1 start end pid peak
  watch_root map 20
  start=$EPOCHREALTIME
  (cd / && exec "$program" >/dev/null 2>&1) &
  pid=$!
  wait_line map '^MapNotify' >/dev/null || fail "$program showed no window within 20 s"
  end=$EPOCHREALTIME
  sleep 0.5 # the memory figure is taken once the window has settled
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((${end/./} - ${start/./}) / 1000)) $peak"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

for ((i = 0; i < runs; i++)); do
  read -r s_ms s_kb < <(measure "${programs[0]}")
  read -r m_ms m_kb < <(measure "${programs[1]}")
  echo "$s_ms $s_kb $m_ms $m_kb" >>"$work/runs"
done

read -r sorane_ms < <(cut -d' ' -f1 "$work/runs" | median)
read -r sorane_kb < <(cut -d' ' -f2 "$work/runs" | median)
read -r minimal_ms < <(cut -d' ' -f3 "$work/runs" | median)
read -r minimal_kb < <(cut -d' ' -f4 "$work/runs" | median)
read -r ratio < <(awk '{printf "%.3f\n", $1 / $3}' "$work/runs" | median)
printf '%-16s %12s %14s\n' program "start-up ms" "peak memory KB"
printf '%-16s %12s %14s\n' sorane "$sorane_ms" "$sorane_kb" startup_minimal "$minimal_ms" "$minimal_kb"
awk -v r="$ratio" -v sk="$sorane_kb" -v mk="$minimal_kb" 'BEGIN {
  printf "start-up: median of the pairwise ratios %.2f; extra memory %.1f MB\n", r, (sk - mk) / 1024 }'
