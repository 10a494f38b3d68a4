#!/usr/bin/env bash
# Instructions from launch to the first frame (callgrind), for the desktop
# program and the minimal Qt window, in one virtual X server and one session
# bus: where bench/startup.sh's times go. Each program runs under callgrind
# until build/bench/x_first_frame sees its first frame, then is ended, and
# its profile is written to OUT_DIR/<program>.callgrind for callgrind_annotate.
# Usage: bench/startup_profile.sh [build dir, default build] [OUT_DIR, default .]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
build=$(realpath "${1:-build}")
mkdir -p "${2:-.}"
out=$(realpath "${2:-.}")
source "$(dirname "$0")/../tests/e2e/x11_session.sh"
watcher=$build/bench/x_first_frame
[ -x "$watcher" ] || fail "$watcher is missing: cmake --build $build --target x_first_frame"
command -v valgrind >/dev/null || fail "valgrind is missing"
start_xvfb
export QT_QPA_PLATFORM=xcb
cp -r "$build/app" "$work/app"

for program in "$work/app/sorane" "$build/bench/startup_minimal"; do
  name=$(basename "$program")
  exec {watch}< <(exec timeout 300 "$watcher" 2>"$work/watcher.err")
  read -r -t 20 line <&"$watch" && [ "$line" = ready ] || fail "the watcher did not start"
  (cd / && exec valgrind --tool=callgrind --callgrind-out-file="$out/$name.callgrind" \
    "$program" >/dev/null 2>"$work/valgrind.err") &
  pid=$!
  background+=("$pid")
  grep -q -m 1 '^frame' <&"$watch" || fail "$name showed no frame: $(cat "$work/valgrind.err")"
  exec {watch}<&-
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  unset 'background[-1]'
  printf '%-16s %14s instructions\n' "$name" \
    "$(callgrind_annotate "$out/$name.callgrind" 2>/dev/null | awk '/PROGRAM TOTALS/ {print $1}')"
done
