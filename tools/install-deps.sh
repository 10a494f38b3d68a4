#!/usr/bin/env bash
# Installs the Debian 12 packages Sorane needs to build, test, package and run.
# Idempotent: packages already present are left alone. Runs apt-get as root,
# or through sudo when started by another user.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev clang-format clang-tidy
  qt6-base-dev libicu-dev libfreetype-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic mecab-ipadic
  # the readings of names in kanji (tools/kanji_lexicon_generate.cpp)
  enamdict kanjidic
  xvfb xdotool xclip x11-utils imagemagick
  xdg-utils libxcb1-dev
  # bench/startup.sh's watch of the first frame, bench/startup_profile.sh's
  # profiler
  libxcb-damage0-dev valgrind
  # the Debian package and its checks, the manual pages rendered, and the
  # minimal Debian 12 the package test installs it on
  dpkg-dev librsvg2-bin lintian desktop-file-utils appstream man-db debootstrap
  # the end-to-end tests under a window manager, a Japanese input method
  # and Wayland
  openbox ibus ibus-mozc dbus libglib2.0-bin sway wtype wl-clipboard qt6-wayland
  # what a screen reader finds: the accessibility bus and its Python client
  at-spi2-core python3-pyatspi
  # the web page (web/) and its tests in a real browser (tests/web/)
  emscripten chromium
)
# Emscripten and the browser tests run under Node.js, which emscripten
# brings; npm installs the tests' driver. A Node.js from elsewhere comes
# with its own npm, which Debian's package would conflict with.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -q
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
