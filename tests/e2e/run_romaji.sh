#!/usr/bin/env bash
# End-to-end test of typing romaji without a Japanese input method, as on
# Debian's own Japanese desktop (uim, which has no Qt 6 module, so the
# window gets plain Latin keys) and for most Korean users, who have none:
# the program under openbox in Xvfb, QT_IM_MODULE=uim, as an unprivileged
# user. xdotool types "yamada tarou" key by key; the reading under the name
# field must say やまだ たろう as a screen reader reads it (the AT-SPI tree),
# then Enter converts and Ctrl+C gives 야마다 다로우.
#
#   run_romaji.sh APP_DIR
set -euo pipefail
app_dir=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x11_session.sh"

start_xvfb
start_openbox

start_accessible_session
cp -r "$app_dir" "$work/app"
rm -f "$work/app/hansok.dat" # Unicode, the first pattern
cp "$here/wait_for_accessible_text.py" "$work/"
[ "$(id -u)" = 0 ] && chown -R nobody "$work/app"

(cd / && exec "${run[@]}" QT_QPA_PLATFORM=xcb QT_IM_MODULE=uim XMODIFIERS=@im=uim \
  "$work/app/sorane") >"$work/sorane.log" 2>&1 &
pid=$!
background+=("$pid")
win=$(window_named 30 'ソラネ(そらね)') || fail "the main window did not appear"

xdotool key y a m a d a
"${run[@]}" /usr/bin/python3 "$work/wait_for_accessible_text.py" '読み: やまだ' ||
  fail "no reading after 'yamada'"
xdotool key space t a r o u
"${run[@]}" /usr/bin/python3 "$work/wait_for_accessible_text.py" '読み: やまだ たろう' ||
  fail "no reading after 'yamada tarou'"

watch state 10 xprop -spy -id "$win" WM_STATE
xdotool key Return ctrl+c
wait_line state 'window state: Iconic' >/dev/null || fail "Ctrl+C did not minimise the window"
hangul=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true)
[ "$hangul" = '야마다 다로우' ] || fail "typed in romaji, the clipboard holds '$hangul'"
echo "romaji test passed"
