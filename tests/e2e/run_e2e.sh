#!/usr/bin/env bash
# End-to-end test of the desktop program, once per copy pattern: a copy of
# the built program folder runs in its own virtual X server; a name is pasted
# into the name field and converted with Enter; the result image on screen
# must equal, pixel for pixel, the renderer's drawing over the window colour;
# Ctrl+C is pressed and another process (xclip) reads the clipboard; the menu
# closes the program, which must exit with 0 leaving a 24-byte hansok.dat.
#
#   run_e2e.sh APP_DIR DRAW_REFERENCE
#
# Needs Xvfb, xdotool, xclip, xdpyinfo and xwininfo (x11-utils), ImageMagick
# and iconv; tools/install-deps.sh installs them.
set -euo pipefail

app_dir=$1
draw_reference=$2

source "$(dirname "$0")/x11_session.sh"

# Polls `condition` (a command) for up to `seconds`.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# --- the X server -----------------------------------------------------------
start_xvfb
export QT_QPA_PLATFORM=xcb

# --- the program, copied where nothing else lies beside it -------------------
cp -r "$app_dir" "$work/app"
rm -f "$work/app/hansok.dat"

name='やまだ たろう'
codes=(c57c b9c8 b2e4 20 b2e4 b85c c6b0)  # 야마다 다로우
hangul='야마다 다로우'
euc_kr=$(printf '%s' "$hangul" | iconv -f UTF-8 -t EUC-KR | od -An -tx1 | tr -d ' \n')
decimal=
hexadecimal=
for code in "${codes[@]}"; do
  if [ "$code" = 20 ]; then
    decimal+=' '
    hexadecimal+=' '
  else
    decimal+=$(printf '&#%d;' "0x$code")
    hexadecimal+="&#x$code;"
  fi
done

# Six little-endian 32-bit words: reserved, CopyPattern, ClearOnCopy,
# PastePattern, ClearOnPaste, reserved.
settings_file() {
  local word
  for word in "$@"; do
    printf "\\x$(printf %02x $((word & 255)))\\x$(printf %02x $(((word >> 8) & 255)))"
    printf "\\x$(printf %02x $(((word >> 16) & 255)))\\x$(printf %02x $(((word >> 24) & 255)))"
  done
}

clipboard() { xclip -o -selection clipboard -t "$1" 2>/dev/null; }
offers() { clipboard TARGETS | grep -qx "$1"; }

result_matches() {
  local win=$1 height menu colour
  import -window "$win" "$work/window.png" 2>/dev/null || return 1
  height=$(xwininfo -id "$win" | awk '/Height:/ {print $2}')
  menu=$((height - 194))
  # The window colour, from a spot of the client area nothing is drawn on.
  colour=$(convert "$work/window.png" -format "%[hex:p{2,$((menu + 2))}]" info:)
  convert "$work/window.png" -crop "329x24+8+$((104 + menu))" +repage "$work/imHan.png"
  "$draw_reference" 329 24 "${colour:0:6}" "${codes[@]}" >"$work/expected.ppm"
  compare -metric AE "$work/imHan.png" "$work/expected.ppm" null: 2>/dev/null
}

run_pattern() {
  local pattern=$1 label=$2
  echo "pattern $pattern ($label)"
  settings_file 7 "$pattern" 0 0 0 -3 >"$work/app/hansok.dat"
  local saved
  saved=$(hex_of <"$work/app/hansok.dat")

  (cd / && exec "$work/app/sorane") >"$work/sorane.log" 2>&1 &
  local pid=$!
  background+=("$pid")
  local win
  win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^ソラネ\(そらね\)$' |
    head -n 1) || fail "the main window did not appear"

  # Type the name by pasting it, then convert with Enter.
  printf '%s' "$name" | xclip -selection clipboard
  xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers ctrl+v Return
  wait_for 10 result_matches "$win" ||
    fail "imHan differs from the renderer's drawing in $(compare -metric AE "$work/imHan.png" \
      "$work/expected.ppm" null: 2>&1) pixels"

  xdotool key --clearmodifiers ctrl+c
  case $pattern in
    0)
      wait_for 10 offers 'text/plain;charset=EUC-KR' || fail "no EUC-KR text offered"
      [ "$(clipboard UTF8_STRING)" = "$hangul" ] || fail "Unicode text: $(clipboard UTF8_STRING)"
      [ "$(clipboard 'text/plain;charset=EUC-KR' | hex_of)" = "$euc_kr" ] || fail "EUC-KR bytes"
      ;;
    1)
      wait_for 10 offers 'text/plain;charset=EUC-KR' || fail "no EUC-KR text offered"
      [ "$(clipboard 'text/plain;charset=EUC-KR' | hex_of)" = "$euc_kr" ] || fail "EUC-KR bytes"
      ! offers UTF8_STRING || fail "EUC-KR bytes offered as Unicode text"
      ;;
    2 | 3)
      local refs=$decimal
      [ "$pattern" = 3 ] && refs=$hexadecimal
      wait_for 10 eval '[ "$(clipboard UTF8_STRING)" = "$refs" ]' ||
        fail "references: '$(clipboard UTF8_STRING)', expected '$refs'"
      ! offers 'text/plain;charset=EUC-KR' || fail "references offered as EUC-KR"
      ;;
  esac

  # Close through the menu: ﾌｧｲﾙ(&F) → 閉じる(&C).
  xdotool windowmap "$win" 2>/dev/null || true
  xdotool windowfocus --sync "$win"
  xdotool key --clearmodifiers alt+f
  sleep 0.3
  xdotool key c
  wait_for 10 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end"
  local status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "exit status $status"
  [ "$(stat -c %s "$work/app/hansok.dat")" = 24 ] || fail "hansok.dat is not 24 bytes"
  [ "$(hex_of <"$work/app/hansok.dat")" = "$saved" ] || fail "hansok.dat changed"
}

run_pattern 0 Unicode
run_pattern 1 EUC-KR
run_pattern 2 decimal
run_pattern 3 hexadecimal
echo "all four copy patterns passed"
