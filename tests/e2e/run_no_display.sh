#!/usr/bin/env bash
# Without a display the program says so in a Japanese line on standard
# error, with Qt's own reason indented below it, and ends with status 1,
# without Qt's abort and core dump. Qt's own command-line options are not
# obeyed: "-platform offscreen" would otherwise give it a display of sorts
# and it would run. --help and --version need no display: they print and
# end with status 0 (1 when the output cannot be written).
#
#   run_no_display.sh SORANE VERSION
set -euo pipefail
sorane=$(realpath "$1")
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# expect_no_display REASON_REGEX ENV... -- ARGUMENTS...
expect_no_display() {
  local reason=$1 environment=() status=0 error
  shift
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  error=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" \
    timeout 20 "$sorane" "$@" 2>&1 >/dev/null) || status=$?
  [ "$status" = 1 ] || fail "sorane $*: status $status, said: $error"
  [ "$(head -n 1 <<<"$error")" = "ディスプレイを開くことができません" ] ||
    fail "sorane $* (${environment[*]}) said first: $error"
  # Below it, Qt's reason, every line indented.
  local below
  below=$(tail -n +2 <<<"$error")
  [ -n "$below" ] && ! grep -qv '^  ' <<<"$below" ||
    fail "sorane $* (${environment[*]}): Qt's reason is not indented below: $error"
  grep -qE -- "$reason" <<<"$below" || fail "sorane $* (${environment[*]}) said no '$reason': $error"
}

expect_no_display 'qt\.qpa\.xcb: could not connect to display' QT_QPA_PLATFORM=xcb --
expect_no_display 'qt\.qpa\.xcb: could not connect to display' QT_QPA_PLATFORM=xcb -- -platform offscreen
# A Wayland session whose compositor cannot be reached: Qt tries Wayland,
# then X11, and says why each failed.
expect_no_display 'wl_display' XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=sorane-no-such-display \
  XDG_RUNTIME_DIR="$runtime" --

for option in --help --version; do
  status=0
  output=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$sorane" -platform offscreen \
    "$option" 2>"$runtime/stderr") || status=$?
  [ "$status" = 0 ] || fail "sorane $option: status $status: $(cat "$runtime/stderr")"
  [ ! -s "$runtime/stderr" ] || fail "sorane $option wrote to standard error: $(cat "$runtime/stderr")"
  case $option in
    --help) [[ $output == '使い方: sorane [--help | --version]'* && $output == *'--version'* ]] ||
      fail "sorane --help printed: $output" ;;
    --version) [ "$output" = "ソラネ (sorane) $version" ] || fail "sorane --version printed: $output" ;;
  esac
  status=0
  (cd / && env -u DISPLAY timeout 20 "$sorane" "$option" >/dev/full) 2>/dev/null || status=$?
  [ "$status" = 1 ] || fail "sorane $option >/dev/full: status $status"
done
echo "no display: the message with Qt's reason, status 1; --help and --version without one"
