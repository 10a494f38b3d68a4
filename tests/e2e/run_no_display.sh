#!/usr/bin/env bash
# Without a display the program says so in one Japanese line on standard
# error and ends with status 1, without Qt's abort and core dump. Qt's own
# command-line options are not obeyed: "-platform offscreen" would otherwise
# give it a display of sorts and it would run.
#
#   run_no_display.sh SORANE
set -euo pipefail
sorane=$(realpath "$1")
for arguments in "" "-platform offscreen"; do
  status=0
  # shellcheck disable=SC2086 # the options are separate words
  error=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    timeout 20 "$sorane" $arguments 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || { echo "FAIL: sorane $arguments: status $status, said: $error" >&2; exit 1; }
  [ "$error" = "ディスプレイを開くことができません" ] ||
    { echo "FAIL: sorane $arguments said: $error" >&2; exit 1; }
done
echo "no display: one message, status 1"
