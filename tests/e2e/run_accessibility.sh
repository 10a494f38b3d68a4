#!/usr/bin/env bash
# End-to-end test of what a screen reader finds: the program under openbox
# in Xvfb, in a D-Bus session with the accessibility bus (at-spi2-core), as
# an unprivileged user; check_accessibility.py reads the AT-SPI tree with
# pyatspi and drives the window.
#
#   run_accessibility.sh APP_DIR
set -euo pipefail
app_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"

start_xvfb
watch_root wm 20
openbox --sm-disable >"$work/openbox.log" 2>&1 &
background+=($!)
wait_line wm '_NET_SUPPORTING_WM_CHECK' >/dev/null || fail "openbox did not start"

as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
mkdir -p "$work/home"
chmod 700 "$work/home"
cp -r "$app_dir" "$work/app"
cp "$here/check_accessibility.py" "$work/"
[ "$(id -u)" = 0 ] && chown -R nobody "$work/home" "$work/app"
session=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/home"
  DISPLAY="$DISPLAY" ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"}
  ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"}
  ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"})

mkfifo "$work/bus"
chmod 666 "$work/bus"
"${as_user[@]}" "${session[@]}" dbus-daemon --session --nofork --print-address=3 3>"$work/bus" \
  >"$work/dbus.log" 2>&1 &
background+=($!)
read -r -t 20 bus <"$work/bus" || fail "no D-Bus session"
run=("${as_user[@]}" "${session[@]}" DBUS_SESSION_BUS_ADDRESS="$bus")
"${run[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
background+=($!)
"${run[@]}" timeout 20 gdbus wait --session org.a11y.Bus ||
  fail "the accessibility bus did not start: $(cat "$work/atspi.log")"

# Qt asks the session whether a screen reader runs; this says one does.
(cd / && exec "${run[@]}" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$work/app/sorane") >"$work/sorane.log" 2>&1 &
background+=($!)
window_named 30 'ソラネ(そらね)' >/dev/null || fail "the main window did not appear"
"${run[@]}" timeout 60 /usr/bin/python3 "$work/check_accessibility.py" || fail "see above"
