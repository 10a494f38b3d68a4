#!/usr/bin/env bash
# Screenshot of the main window after converting a name, taken in a virtual
# X server from a copy of the built program folder.
#   tools/window-screenshot.sh [OUT.png] [NAME] [APP_DIR]
# Defaults: main-window.png, "やまだ たろう", build/app.
set -euo pipefail
out=$(realpath -m "${1:-main-window.png}")
name=${2:-やまだ たろう}
app_dir=${3:-build/app}

display=
for n in $(seq 200 250); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
work=$(mktemp -d)
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sorane=
trap 'kill $sorane $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cp -r "$app_dir" "$work/app"
"$work/app/sorane" >/dev/null 2>&1 &
sorane=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --pid $sorane --name '^ソラネ' | head -n 1)
printf '%s' "$name" | xclip -selection clipboard
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers ctrl+v Return
sleep 0.5
import -window "$win" "$out"
echo "$out"
