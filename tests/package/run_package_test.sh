#!/usr/bin/env bash
# The Debian package as a user meets it. Builds the package, checks it with
# lintian (no errors), desktop-file-validate and appstreamcli (with Japanese
# keywords and the official spelling described in both languages), and
# installs it on a fresh minimal Debian 12 without its recommendations
# (minimal_system_test.sh). Then installs it here with apt-get: the manual
# pages render through man and man -L ja without a warning; the web page
# went in whole; and, as a new unprivileged user with a home of their own,
# runs sorane-cli from PATH, opens the window in a virtual X server, closes
# it through the menu, and checks that no error box appeared and that the
# settings went to ~/.config/sorane/hansok.dat and were read from there at
# the next start.
# Finally removes the package and the user.
#
#   tests/package/run_package_test.sh [BUILD_DIR]     (default: build)
#
# Installs, removes, adds a user and builds a chroot: runs those steps as
# root, or through sudo when started by another user. Needs lintian,
# desktop-file-utils, appstream, man-db, debootstrap, Xvfb, xdotool and
# x11-utils; tools/install-deps.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

work=$(mktemp -d)
user=
installed=
cleanup() {
  set +e
  if [ -n "$user" ]; then "${as_root[@]}" userdel "$user" || echo "could not remove user $user" >&2; fi
  if [ -n "$installed" ]; then
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 purge -y -q sorane >/dev/null
  fi
  "${as_root[@]}" rm -rf "$work"
}
trap cleanup EXIT

# --- the package and its metadata ---------------------------------------------
cmake --build "$build" --target package
debs=("$build"/sorane_*_amd64.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one sorane_*_amd64.deb in $build"
deb=${debs[0]}
echo "package: $deb"

lintian --fail-on error "$deb" || fail "lintian reports errors"
dpkg-deb -x "$deb" "$work/content"
desktop=$work/content/usr/share/applications/sorane.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -q '^Keywords\[ja\]=.*ハングル' "$desktop" || fail "the desktop entry has no Japanese keywords"
metainfo=("$work/content/usr/share/metainfo/"*.metainfo.xml)
appstreamcli validate --no-net "${metainfo[@]}" || fail "appstreamcli validate"
# The official spelling is described in both languages, in a paragraph each.
paragraphs=$(tr '\n' ' ' <"${metainfo[0]}" | grep -oE '<p( xml:lang="ja")?>[^<]*</p>')
grep -qE '^<p>.*official Korean spelling' <<<"$paragraphs" ||
  fail "AppStream does not describe the official spelling"
grep -qE '^<p xml:lang="ja">.*韓国の公式表記' <<<"$paragraphs" ||
  fail "AppStream does not describe the official spelling in Japanese"

# --- on a fresh minimal system, without recommendations ------------------------------
"${as_root[@]}" bash tests/package/minimal_system_test.sh "$deb" || fail "on a minimal system"

# --- installed as a user installs it ----------------------------------------------
if dpkg-query -W -f='${Status}' sorane 2>/dev/null | grep -q 'install ok installed'; then
  fail "sorane is installed already; this test installs and removes it, so remove it first"
fi
installed=yes
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q \
  "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install"; }
[ "$(readlink -f /usr/bin/sorane)" = /usr/lib/sorane/sorane ] || fail "/usr/bin/sorane"
[ "$(readlink -f /usr/bin/sorane-cli)" = /usr/lib/sorane/sorane-cli ] || fail "/usr/bin/sorane-cli"
# The web page, whole: the browser tests (tests/web/) try the same folder.
diff -r "$build/wasm/page" /usr/share/sorane/web >"$work/web.diff" ||
  { cat "$work/web.diff" >&2; fail "/usr/share/sorane/web is not the built page"; }

# The manual pages, in English and through man -L ja in Japanese: found, and
# rendered as man renders them without a single warning.
for page in sorane sorane-cli; do
  for language in C ja; do
    folder=/usr/share/man/man1
    [ "$language" = C ] || folder=/usr/share/man/$language/man1
    [ "$(LC_ALL=C.UTF-8 man -L "$language" -w "$page")" = "$folder/$page.1.gz" ] ||
      fail "man -L $language $page does not find $folder/$page.1.gz"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -L "$language" "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -L $language $page: $warnings"
  done
done

# A user of their own, with a home nobody else has written to.
user=sorane-test-$$
"${as_root[@]}" chmod 0755 "$work"
"${as_root[@]}" useradd --create-home --home-dir "$work/home" --shell /bin/bash --user-group "$user"

# Everything below runs as that user, with the environment of a fresh login.
user_session() {
  set -euo pipefail
  fail() {
    echo "FAIL: $*" >&2
    exit 1
  }
  session=$(mktemp -d)
  background=()
  # Waits for each to end, so that none keeps the user busy when it goes.
  stop_all() {
    for pid in "${background[@]}"; do
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    done
    rm -rf "$session"
  }
  trap stop_all EXIT

  [ "$(command -v sorane-cli)" = /usr/bin/sorane-cli ] || fail "sorane-cli is not on PATH"
  [ "$(sorane-cli "やまだ たろう")" = "야마다 다로우" ] || fail "sorane-cli converted wrongly"
  # The official spelling reads the installed name lexicon without a word.
  [ "$(sorane-cli --official "かとう ゆうじ" 2>&1)" = "가토 유지" ] ||
    fail "sorane-cli --official did not find its name lexicon"

  # The X server chooses a free display and names it once it accepts clients.
  mkfifo "$session/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$session/display" \
    >"$session/xvfb.log" 2>&1 &
  background+=($!)
  read -r -t 30 number <"$session/display" || fail "Xvfb did not start"
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb

  settings=$HOME/.config/sorane/hansok.dat
  visible() { xdotool search --onlyvisible --pid "$1" --name '' 2>/dev/null; }
  # The titles of the program's windows on screen, one a line.
  titles() { visible "$1" | while read -r w; do xdotool getwindowname "$w"; done; }
  # The error box bears the application's title (the main window does not).
  no_error_box() { ! titles "$1" | grep -qx 'ミルカ 「ソラネ」'; }

  # One run: start from PATH, wait for the main window, close it through
  # ﾌｧｲﾙ(&F) → 閉じる(&C), and wait for the program to end.
  run_and_close() {
    (cd / && exec sorane) >"$session/sorane.log" 2>&1 &
    local pid=$!
    background+=("$pid")
    local win
    win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" --name '^ソラネ\(そらね\)$' |
      head -n 1) || fail "the main window did not appear; windows: $(titles "$pid" | tr '\n' ' ')"
    no_error_box "$pid" || fail "an error box at start-up"

    xdotool windowfocus --sync "$win"
    local before
    before=$(visible "$pid" | wc -l)
    xdotool key --clearmodifiers alt+f
    # The menu is open once the program maps one more window.
    for _ in $(seq 300); do
      [ "$(visible "$pid" | wc -l)" -gt "$before" ] && break
      sleep 0.1
    done
    xdotool key c

    # An error box at closing is modal: the program would not end.
    local status=0
    timeout 30 tail --pid="$pid" -f /dev/null || {
      no_error_box "$pid" || fail "an error box at closing"
      fail "the program did not end; windows: $(titles "$pid" | tr '\n' ' ')"
    }
    wait "$pid" || status=$?
    [ "$status" = 0 ] || fail "exit status $status: $(cat "$session/sorane.log")"
  }

  [ ! -e "$HOME/.config/sorane" ] || fail "the new home already has ~/.config/sorane"
  run_and_close
  [ -f "$settings" ] || fail "no settings in $settings"
  [ "$(stat -c %s "$settings")" = 24 ] || fail "$settings is not 24 bytes"
  [ "$(od -An -tx1 "$settings" | tr -d ' \n')" = "$(printf '%048d' 0)" ] ||
    fail "a new settings file is not all zero"
  [ "$(stat -c %a "$HOME/.config/sorane")" = 700 ] || fail "~/.config/sorane is not private"

  # The next start reads that file and writes back what it read: the
  # reserved words that nothing sets survive only a round trip through it.
  printf '\x07\x00\x00\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xfd\xff\xff\xff' \
    >"$settings"
  stored=$(od -An -tx1 "$settings" | tr -d ' \n')
  run_and_close
  [ "$(od -An -tx1 "$settings" | tr -d ' \n')" = "$stored" ] ||
    fail "the settings were not read from $settings"
  echo "as $(id -un): sorane-cli from PATH, the window opened and closed, settings in $settings"
}

"${as_root[@]}" setpriv --reuid="$user" --regid="$user" --init-groups -- \
  env -i HOME="$work/home" USER="$user" LOGNAME="$user" SHELL=/bin/bash \
  PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
  timeout 300 bash -c "$(declare -f user_session); user_session" || fail "the user's session"

[ ! -e /usr/lib/sorane/hansok.dat ] || fail "settings were written into /usr/lib/sorane"

# --- removed without a trace ----------------------------------------------------
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 purge -y -q sorane >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get purge"; }
installed=
for path in /usr/bin/sorane /usr/bin/sorane-cli /usr/lib/sorane /usr/share/sorane; do
  [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path is left after removal"
done
echo "package test passed"
