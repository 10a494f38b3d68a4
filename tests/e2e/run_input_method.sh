#!/usr/bin/env bash
# End-to-end test through a real Japanese input method: ibus with mozc, in a
# D-Bus session of an unprivileged user (mozc refuses to run as root), mozc
# starting in hiragana input (`active_on_launch`), the program under openbox
# in Xvfb. Romaji is typed as a user types it:
#   "yamada", Enter (commits the composition: must not convert) — with
#   nothing converted, Ctrl+A, Ctrl+C copy the name field's selection as any
#   field does, and the window stays;
#   End, space, "tarou", Enter (commits), Enter (converts), Ctrl+C: the
#   clipboard holds 야마다 다로우.
#
#   run_input_method.sh APP_DIR
set -euo pipefail
app_dir=$1
source "$(dirname "$0")/x11_session.sh"

start_xvfb
start_openbox

# --- the user's session: D-Bus, ibus, mozc in hiragana input ----------------
mkdir -p "$work/home/.config/mozc"
cat >"$work/home/.config/mozc/ibus_config.textproto" <<'EOF'
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
EOF
cp -r "$app_dir" "$work/app"
rm -f "$work/app/hansok.dat" # Unicode, the first pattern
[ "$(id -u)" = 0 ] && chown -R nobody "$work/app"
ibus_address="unix:path=$work/home/ibus"
start_user_session IBUS_ADDRESS="$ibus_address"
"${run[@]}" ibus-daemon --panel=disable --emoji-extension=disable --config=disable \
  --address="$ibus_address" >"$work/ibus.log" 2>&1 &
background+=($!)
"${run[@]}" timeout 20 gdbus wait --session org.freedesktop.portal.IBus ||
  fail "ibus did not start: $(cat "$work/ibus.log")"
# It sets the engine, then fails to set the keyboard layout of a desktop
# that has none; what counts is the engine.
"${run[@]}" ibus engine mozc-jp >/dev/null 2>&1 || true
[ "$("${run[@]}" ibus engine)" = mozc-jp ] || fail "no mozc engine: $(cat "$work/ibus.log")"

# --- the program, typed to ---------------------------------------------------
(cd / && exec "${run[@]}" QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus IBUS_ENABLE_SYNC_MODE=1 \
  "$work/app/sorane") >"$work/sorane.log" 2>&1 &
pid=$!
background+=("$pid")
win=$(window_named 30 'ソラネ(そらね)') || fail "the main window did not appear"

clipboard() { xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null || true; }
# Runs the command given and waits until the main window is minimised.
minimised_after() {
  watch state 10 xprop -spy -id "$win" WM_STATE
  "$@"
  wait_line state 'window state: Iconic' >/dev/null || fail "Ctrl+C did not minimise the window"
}

printf 'nothing copied yet' | xclip -selection clipboard
xdotool key y a m a d a Return
xdotool key --clearmodifiers ctrl+a ctrl+c
for _ in $(seq 100); do
  [ "$(clipboard)" = 'nothing copied yet' ] || break
  sleep 0.1
done
[ "$(clipboard)" = 'やまだ' ] ||
  fail "Ctrl+C with nothing converted did not copy the field's selection: '$(clipboard)'"
! xprop -id "$win" WM_STATE | grep -q 'window state: Iconic' ||
  fail "Ctrl+C with nothing converted minimised the window"

xdotool key End space t a r o u Return Return
minimised_after xdotool key --clearmodifiers ctrl+c
[ "$(clipboard)" = '야마다 다로우' ] || fail "after the second Enter the clipboard holds '$(clipboard)'"
echo "input method test passed"
