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
start_openbox

start_accessible_session
cp -r "$app_dir" "$work/app"
# Readings chosen while trying the built program are not the test's.
rm -f "$work/app/readings.txt"
cp "$here/check_accessibility.py" "$work/"
[ "$(id -u)" = 0 ] && chown -R nobody "$work/app"

(cd / && exec "${run[@]}" QT_QPA_PLATFORM=xcb "$work/app/sorane") >"$work/sorane.log" 2>&1 &
background+=($!)
window_named 30 'ソラネ(そらね)' >/dev/null || fail "the main window did not appear"
"${run[@]}" timeout 60 /usr/bin/python3 "$work/check_accessibility.py" || fail "see above"
