#!/usr/bin/env bash
# End-to-end test under a real window manager (openbox in Xvfb), run as a
# user who may not write to the program's folder but may write hansok.dat:
#   - the window's caption and its task-bar title (_NET_WM_ICON_NAME);
#   - convert, then Ctrl+C with the name selected in the field: the window is
#     minimised and the clipboard holds the Hangul, Unicode text offered
#     before the EUC-KR bytes;
#   - restore from the task bar, ｵﾌﾟｼｮﾝ → 設定: the main window is hidden
#     while the dialog (its caption checked) shows; Enter on a radio button
#     does not press OK; the focused OK does; the main window comes back
#     normal (not minimised) in its old place, also at a second round;
#   - the copy then uses the pattern chosen; the window manager's close
#     (Alt+F4, as the close box) ends the program with status 0;
#   - last, hansok.dat holds the chosen pattern although the folder is
#     read-only.
#
#   run_window_manager.sh APP_DIR
set -euo pipefail
app_dir=$1
source "$(dirname "$0")/x11_session.sh"

start_xvfb
export QT_QPA_PLATFORM=xcb
start_openbox

# --- the program, in a folder its user cannot write to ------------------------
cp -r "$app_dir" "$work/app"
# Six little-endian 32-bit words: reserved, CopyPattern 0 (Unicode), …
printf '\x07\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xfd\xff\xff\xff' >"$work/app/hansok.dat"
mkdir "$work/home"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$work/app/hansok.dat" "$work/home"
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
else
  chmod a-w "$work/app"
  as_user=()
fi
"${as_user[@]}" test ! -w "$work/app" || fail "the program's folder is writable"

(cd / && exec "${as_user[@]}" env HOME="$work/home" "$work/app/sorane") >"$work/sorane.log" 2>&1 &
pid=$!
background+=("$pid")
win=$(window_named 30 'ソラネ(そらね)') || fail "the main window did not appear"

place=$(xwininfo -id "$win" | grep -E 'Absolute upper-left')
[ "$(property_of "$win" _NET_WM_ICON_NAME)" = '"ミルカ 「ソラネ」"' ] ||
  fail "task-bar title: $(property_of "$win" _NET_WM_ICON_NAME)"

hangul='야마다 다로우'
clipboard() { xclip -o -selection clipboard -t "$1" 2>/dev/null; }

# Runs the command given and prints the main window's next WM_STATE
# (Normal, Iconic) that differs from the one before.
state_after() {
  watch state 10 xprop -spy -id "$win" WM_STATE
  local line before= state
  while IFS= read -r line <&"$watch_state"; do
    [[ $line =~ (window\ state:\ ([A-Za-z]+)|not\ found) ]] && {
      before=${BASH_REMATCH[2]:-none}
      break
    }
  done
  [ -n "$before" ] || return 0
  "$@"
  while IFS= read -r line <&"$watch_state"; do
    [[ $line =~ window\ state:\ ([A-Za-z]+) ]] || continue
    state=${BASH_REMATCH[1]}
    [ "$state" != "$before" ] && echo "$state" && return 0
  done
}

# --- convert and copy with the name selected ----------------------------------
printf '%s' 'やまだ たろう' | xclip -selection clipboard
xdotool key --clearmodifiers ctrl+v Return ctrl+a
[ "$(state_after xdotool key --clearmodifiers ctrl+c)" = Iconic ] || fail "Ctrl+C did not minimise"
[ "$(clipboard UTF8_STRING)" = "$hangul" ] || fail "clipboard after Ctrl+C: '$(clipboard UTF8_STRING)'"
targets=$(clipboard TARGETS | grep -n -E '^(UTF8_STRING|text/plain;charset=utf-8|text/plain;charset=EUC-KR)$')
[ "$(head -n 1 <<<"$targets" | cut -d: -f2)" != 'text/plain;charset=EUC-KR' ] ||
  fail "EUC-KR offered before the Unicode text: $targets"

# --- Settings after a restore from the task bar, twice ------------------------
open_settings() {
  watch_root menu 10
  xdotool key --clearmodifiers alt+o
  wait_line menu 'override YES' >/dev/null || fail "the ｵﾌﾟｼｮﾝ menu did not open"
  xdotool key p
  dialog=$(window_named 10 'コピー・貼り付けパターン') || fail "the pattern dialog did not appear"
  xwininfo -id "$win" | grep -q 'IsUnMapped' || fail "the main window shows beside the dialog"
}

for round in 1 2; do
  [ "$(state_after xdotool windowactivate "$win")" = Normal ] || fail "no restore from the task bar"
  activate "$win" || fail "the restored window did not get the focus"
  open_settings
  # The copy buttons have the focus: Down selects the next pattern (EUC-KR
  # in round 1), Enter must not press OK; Down again selects the decimal
  # references (round 1) and the focused OK confirms them.
  keys=(Down Return Down shift+Tab shift+Tab Return)
  [ "$round" = 2 ] && keys=(shift+Tab space) # Cancel
  [ "$(state_after xdotool key "${keys[@]}")" = Normal ] ||
    fail "round $round: the main window came back minimised"
  [ "$(xwininfo -id "$win" | grep -E 'Absolute upper-left')" = "$place" ] ||
    fail "round $round: the main window moved from $place to $(xwininfo -id "$win" | grep -E "Absolute upper-left" | tr -s " " | tr "\n" " ")"
  [ "$(state_after xdotool key --clearmodifiers ctrl+c)" = Iconic ] ||
    fail "round $round: Ctrl+C did not minimise"
  refs=$(clipboard UTF8_STRING)
  [ "$refs" = '&#50556;&#47560;&#45796; &#45796;&#47196;&#50864;' ] ||
    fail "round $round: pattern after the dialog gives '$refs', not the decimal references"
done

# --- the window manager's close -----------------------------------------------
[ "$(state_after xdotool windowactivate "$win")" = Normal ] || fail "no restore before closing"
activate "$win" || fail "the main window did not get the focus"
# An error box at this point says the settings could not be written; the
# program would wait for it, so it is ended then.
{ window_listed 20 'ミルカ 「ソラネ」' >"$work/error_box" && kill "$pid"; } 2>/dev/null &
background+=($!)
background+=($!)
xdotool key alt+F4
wait_exit "$pid" 20

# --- settings saved although the folder is read-only (hansok.dat is written
# in place where no file can be made beside it) ------------------------------
[ -s "$work/error_box" ] &&
  fail "settings with a read-only folder: an error box instead of saving at close"
[ "$exit_status" = 0 ] || fail "exit status $exit_status after the window manager's close"
saved=$(hex_of <"$work/app/hansok.dat")
[ "$saved" = "$(printf '\x07\0\0\0\x02\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xfd\xff\xff\xff' | hex_of)" ] ||
  fail "settings with a read-only folder: hansok.dat holds $saved, not CopyPattern 2"
echo "window manager test passed"
