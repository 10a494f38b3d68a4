#!/usr/bin/env bash
# End-to-end test on Wayland: the program under a headless sway, run as an
# unprivileged user, typed to through wtype (one virtual keyboard stays
# plugged in all along, so the seat keeps its keyboard and no key is lost)
# and its clipboard read by wl-paste from another process:
#   - the name is typed and converted with Enter;
#   - Ctrl+C in each of the four copy patterns, each chosen in the settings
#     dialog (its focused copy button, Down, the OK button): the offered types
#     and their bytes;
#   - a clipboard keeper that takes over the selection with only its first
#     offered type, as weston's does, must keep the Unicode text;
#   - closing the window ends the program with 0 and hansok.dat holds the
#     last pattern chosen.
#
#   run_wayland.sh APP_DIR
set -euo pipefail
app_dir=$1
source "$(dirname "$0")/x11_session.sh"

# --- who runs it, and where ----------------------------------------------------
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
mkdir -m 700 "$work/runtime" "$work/home"
cp -r "$app_dir" "$work/app"
# Six little-endian 32-bit words: reserved, CopyPattern 0 (Unicode), …
printf '\x07\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xfd\xff\xff\xff' >"$work/app/hansok.dat"
[ "$(id -u)" = 0 ] && chown -R nobody "$work/runtime" "$work/home" "$work/app"
session=(env -i PATH="$PATH" LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  ${LSAN_OPTIONS:+LSAN_OPTIONS="$LSAN_OPTIONS"} ${ASAN_OPTIONS:+ASAN_OPTIONS="$ASAN_OPTIONS"}
  ${UBSAN_OPTIONS:+UBSAN_OPTIONS="$UBSAN_OPTIONS"})

# --- the compositor: sway says where it listens once it is ready -------------
mkfifo "$work/ready"
chmod 666 "$work/ready"
cat >"$work/sway.conf" <<EOF
output HEADLESS-1 resolution 1024x768
xwayland disable
exec sh -c 'echo "\$WAYLAND_DISPLAY \$SWAYSOCK" >"$work/ready"'
EOF
"${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
background+=($!)
read -r -t 20 wayland swaysock <"$work/ready" || fail "sway did not start: $(tail -n 5 "$work/sway.log")"
# A command as the session's user, talking to this compositor.
run=("${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$wayland" SWAYSOCK="$swaysock")

"${run[@]}" wtype -s 3600000 &
background+=($!)

hangul='야마다 다로우'
euc_kr=$(printf '%s' "$hangul" | iconv -f UTF-8 -t EUC-KR | hex_of)
decimal='&#50556;&#47560;&#45796; &#45796;&#47196;&#50864;'
hexadecimal='&#xc57c;&#xb9c8;&#xb2e4; &#xb2e4;&#xb85c;&#xc6b0;'

# wait_focus CAPTION: waits until sway gives the focus to a window CAPTION
# (the watch `windows` must have been started before the action).
wait_focus() {
  wait_line windows "\"change\": \"focus\".*\"name\": \"$1\"" >/dev/null ||
    fail "no window '$1' got the focus"
}
# Starts watching sway's window events; sway answers a new subscription to
# ticks with a first tick, which says the watch is in place.
watch_windows() {
  watch windows 20 "${run[@]}" swaymsg -r -m -t subscribe '["window", "tick"]'
  wait_line windows '"first": ?true' >/dev/null || fail "no watch on sway's windows"
}

# What the clipboard offers (nothing when it is empty).
types() { { "${run[@]}" wl-paste --list-types 2>/dev/null || true; } | tr '\n' ' '; }
text() { "${run[@]}" wl-paste --no-newline --type "$1" 2>/dev/null || true; }
bytes() { text "$1" | hex_of; }

# copy: Ctrl+C, then waits until the selection offered differs from the one
# before.
copy() {
  local line before snapshot
  watch clip 20 "${run[@]}" wl-paste --watch echo offer
  before="$(types)$(text text/plain | hex_of)"
  "${run[@]}" wtype -M ctrl c -m ctrl
  while IFS= read -r line <&"$watch_clip"; do
    snapshot="$(types)$(text text/plain | hex_of)"
    [ "$snapshot" != "$before" ] || continue
    return 0
  done
  fail "the clipboard did not change as expected after Ctrl+C: $(types)"
}

# --- start, type, convert ------------------------------------------------------
watch_windows
# Under AddressSanitizer, leak checking stays with the X11 tests: Qt 6.4's
# Wayland plugin never frees the clipboard contents it was handed, and
# Mesa's EGL start-up keeps its own; memory errors are still caught here.
(cd / && exec "${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=wayland \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$work/app/sorane") \
  >"$work/sorane.log" 2>&1 &
pid=$!
background+=("$pid")
wait_focus 'ソラネ\(そらね\)'
"${run[@]}" wtype 'やまだ たろう' -k Return

# --- the four patterns ---------------------------------------------------------
for pattern in 0 1 2 3; do
  if [ "$pattern" != 0 ]; then
    # The dialog opens with the selected copy button focused: Down picks the
    # next pattern, two Shift+Tab reach OK, Enter presses it.
    watch_windows
    "${run[@]}" wtype -M alt o -m alt p
    wait_focus 'コピー・貼り付けパターン'
    watch_windows
    "${run[@]}" wtype -k Down -M shift -k Tab -k Tab -m shift -k Return
    wait_focus 'ソラネ\(そらね\)'
  fi
  copy
  offered=$(types)
  case $pattern in
    0)
      [[ $offered == 'text/plain;charset=utf-8 '* ]] || fail "Unicode: types offered: $offered"
      [[ $offered == *'text/plain;charset=EUC-KR '* ]] || fail "Unicode: no EUC-KR beside: $offered"
      [ "$(text 'text/plain;charset=utf-8')" = "$hangul" ] || fail "Unicode text"
      [ "$(bytes 'text/plain;charset=EUC-KR')" = "$euc_kr" ] || fail "Unicode: EUC-KR bytes"
      ;;
    1)
      [ "$offered" = 'text/plain;charset=EUC-KR ' ] || fail "EUC-KR: types offered: $offered"
      [ "$(bytes 'text/plain;charset=EUC-KR')" = "$euc_kr" ] || fail "EUC-KR bytes"
      ;;
    2 | 3)
      refs=$decimal
      [ "$pattern" = 3 ] && refs=$hexadecimal
      [[ $offered != *EUC-KR* ]] || fail "references offered as EUC-KR: $offered"
      [ "$(text 'text/plain;charset=utf-8')" = "$refs" ] ||
        fail "pattern $pattern: '$(text 'text/plain;charset=utf-8')'"
      ;;
  esac
  echo "pattern $pattern: $offered"

  if [ "$pattern" = 0 ]; then
    # A clipboard keeper as weston's: it fetches only the first type the
    # program offers and then offers that alone in the program's place. An
    # ordinary paste must still get the Unicode text.
    kept_type=${offered%% *}
    watch clip 20 "${run[@]}" wl-paste --watch echo offer
    read -r _ <&"$watch_clip" # the program's offer
    text "$kept_type" >"$work/kept"
    "${run[@]}" wl-copy --type "$kept_type" <"$work/kept"
    read -r _ <&"$watch_clip" || fail "the keeper did not take over"
    pasted=$("${run[@]}" wl-paste --no-newline 2>/dev/null || true)
    [ "$pasted" = "$hangul" ] ||
      fail "after a first-type-only keeper took over, a paste gives $(types): $(hex_of <<<"$pasted")"
  fi
done

# --- close: the program ends and the last pattern was saved --------------------
"${run[@]}" swaymsg '[app_id="sorane"] kill' >/dev/null
wait_exit "$pid" 20
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
[ "$(hex_of <"$work/app/hansok.dat")" = \
  "$(printf '\x07\0\0\0\x03\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\xfd\xff\xff\xff' | hex_of)" ] ||
  fail "hansok.dat does not hold the hexadecimal pattern: $(hex_of <"$work/app/hansok.dat")"
echo "Wayland test passed"
