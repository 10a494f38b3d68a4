#!/usr/bin/env bash
# The package on a fresh, minimal Debian 12, installed the way minimal
# systems install it: apt-get install --no-install-recommends. In a
# debootstrap of bookworm (minbase) from the mirror this system's apt uses:
#
# - fontconfig knows no Japanese font before the package comes, and knows
#   one after it (the font is a dependency, not a recommendation);
# - sorane-cli converts, in both spellings;
# - the window opens on a virtual X server, and the process has the Japanese
#   font mapped: its Japanese labels are drawn from it, not as empty boxes;
# - the package depends on a Japanese font and recommends Qt's Wayland
#   platform, the X cursor library and a Japanese input method for Qt 6, and
#   every package it names exists in the archive (apt ignores a misspelt
#   recommendation without a word).
#
#   tests/package/minimal_system_test.sh DEB
#
# Runs as root (debootstrap, chroot, mounts). The base system is cached in
# /var/cache/sorane-tests (or $SORANE_TEST_CACHE), one per mirror, made anew
# when a month old; the archive's index and the packages downloaded into it
# are kept there too, so a run with a warm cache downloads only what changed
# on the mirror since. Each run overlays the base with a tmpfs (copies it
# where overlayfs is not available) and leaves it untouched. Its mounts live
# in a mount namespace of their own, so none outlives the test.
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot, mounts)"
deb=$(realpath "$1")
[ -f "$deb" ] || fail "no package $deb"

if [ "${SORANE_MINIMAL_SYSTEM_NAMESPACE:-}" != yes ]; then
  SORANE_MINIMAL_SYSTEM_NAMESPACE=yes exec unshare --mount --propagation private -- bash "$0" "$deb"
fi

suite=bookworm
cache=${SORANE_TEST_CACHE:-/var/cache/sorane-tests}
mkdir -p "$cache/archives/partial" "$cache/lists/partial" "$cache/debootstrap"

# --- the mirror --------------------------------------------------------------------
# Every enabled "URI suite" pair of apt's sources, in both of their formats.
apt_sources() {
  local lists=() deb822=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ ! -f "$file" ] || lists+=("$file")
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ ! -f "$file" ] || deb822+=("$file")
  done
  [ ${#lists[@]} -eq 0 ] || awk '$1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
      print $i, $(i + 1) }' "${lists[@]}"
  [ ${#deb822[@]} -eq 0 ] || awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && enabled != "no")
          for (u = 1; u <= nu; u++) for (s = 1; s <= ns; s++) print uris[u], suites[s]
        types = ""; enabled = ""; nu = 0; ns = 0
      }
      /^[ \t]*$/ { flush(); next }
      /^#/ { next }
      { field = tolower($1); sub(/:$/, "", field); $1 = "" }
      field == "types" { types = $0 }
      field == "enabled" { enabled = tolower($2) }
      field == "uris" { nu = split(substr($0, 2), uris, " ") }
      field == "suites" { ns = split(substr($0, 2), suites, " ") }
      END { flush() }' "${deb822[@]}"
}
mirror=$(apt_sources | awk -v suite="$suite" '$2 == suite { print $1; exit }')
[ -n "$mirror" ] || fail "apt has no source for $suite to take the mirror from"
# The system's updates and security suites of the same release come along.
sources=$(apt_sources | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 {
    print "deb", $1, $2, "main" }' | sort -u)

# --- the base system, cached ---------------------------------------------------------
# One runs at a time: they share the cache and its downloaded packages.
exec 9>"$cache/lock"
flock -w 1800 9 || fail "$cache/lock is held by another run"

key=$suite-minbase-$(printf '%s\n' "$mirror" | sha256sum | cut -c1-12)
base=$cache/$key
if [ ! -f "$base.done" ] || [ -n "$(find "$base.done" -mtime +30)" ]; then
  echo "debootstrap $suite (minbase) from $mirror into $base"
  rm -rf --one-file-system "$base" "$base.new" "$base.done"
  debootstrap --variant=minbase --cache-dir="$cache/debootstrap" "$suite" "$base.new" "$mirror" \
    >"$cache/debootstrap.log" 2>&1 || {
    tail -n 30 "$cache/debootstrap.log" >&2
    fail "debootstrap"
  }
  # The packages it unpacked stay in its own cache, not in every copy.
  rm -f "$base.new"/var/cache/apt/archives/*.deb
  mv "$base.new" "$base"
  touch "$base.done"
  # Bases of other mirrors go.
  for other in "$cache"/"$suite"-minbase-*; do
    [ "$other" = "$base" ] || [ "$other" = "$base.done" ] || rm -rf --one-file-system "$other"
  done
fi

# --- a fresh system on it ------------------------------------------------------------
work=$(mktemp -d)
root=$work/root
x_server=
window=
cleanup() {
  set +e
  for pid in $window $x_server; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  # The innermost first.
  awk -v work="$work" '$2 == work || index($2, work "/") == 1 { print $2 }' /proc/self/mounts |
    sort -r | while read -r point; do umount --lazy "$point"; done
  # Never across a mount point, should one still be there.
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The new system's changes go to memory: quick to write, and gone with the
# mount instead of being deleted file by file.
mount -t tmpfs -o size=2g,mode=0755 sorane-minimal-system "$work"
mkdir -p "$work/upper" "$work/overlay" "$root"
if ! mount -t overlay overlay -o "lowerdir=$base,upperdir=$work/upper,workdir=$work/overlay" \
  "$root" 2>/dev/null; then
  echo "no overlayfs here: copying the base system"
  cp -a "$base/." "$root/"
fi
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
mount --bind "$cache/lists" "$root/var/lib/apt/lists"
cp /etc/resolv.conf "$root/etc/resolv.conf"
printf '%s\n' "$sources" >"$root/etc/apt/sources.list"

# Runs a command in the new system with a clean environment, replacing the
# calling shell: started with & it keeps the PID $! names.
exec_in_root() {
  exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
in_root() { (exec_in_root "$@"); }
# apt-get quietly, its output shown when it fails.
apt_get() {
  in_root apt-get -q -y -o APT::Install-Recommends=false "$@" >"$work/apt.log" 2>&1 || {
    cat "$work/apt.log" >&2
    fail "apt-get $*"
  }
}

apt_get update
# fontconfig's tools, to look at the fonts; they bring no Japanese font.
apt_get install fontconfig
[ -z "$(in_root fc-list :lang=ja)" ] || fail "the base system has a Japanese font already"

# --- the package, as a minimal system installs it -------------------------------------
cp "$deb" "$root/tmp/"
apt_get install --no-install-recommends "/tmp/$(basename "$deb")"
echo "installed with --no-install-recommends into a fresh $suite (minbase) from $mirror"

japanese_fonts=$(in_root fc-list :lang=ja file | sed 's/: *$//')
[ -n "$japanese_fonts" ] || fail "the package brought no Japanese font (fc-list :lang=ja is empty)"
echo "Japanese font for sans-serif: $(in_root fc-match 'sans-serif:lang=ja' family)"

[ "$(in_root sorane-cli "やまだ たろう")" = "야마다 다로우" ] || fail "sorane-cli converted wrongly"
[ "$(in_root sorane-cli --official "かとう ゆうじ" 2>&1)" = "가토 유지" ] ||
  fail "sorane-cli --official did not find its name lexicon"

# --- the window ---------------------------------------------------------------------
# A virtual X server and a window finder, for this test only.
apt_get install xvfb xdotool
mkfifo "$root/tmp/display"
exec_in_root Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/tmp/display" \
  >"$work/xvfb.log" 2>&1 &
x_server=$!
read -r -t 30 number <"$root/tmp/display" || {
  cat "$work/xvfb.log" >&2
  fail "Xvfb did not start"
}

exec_in_root DISPLAY=":$number" QT_QPA_PLATFORM=xcb sorane >"$work/sorane.log" 2>&1 &
window=$!
in_root DISPLAY=":$number" timeout 60 xdotool search --sync --onlyvisible --pid "$window" \
  --name '^ソラネ\(そらね\)$' >/dev/null || {
  cat "$work/sorane.log" >&2
  fail "the main window did not appear"
}
# The titles of its windows on screen; the error box bears the application's
# title (the main window does not).
titles=$(in_root DISPLAY=":$number" bash -c 'for w in $(xdotool search --onlyvisible --pid "$1" \
  --name ""); do xdotool getwindowname "$w"; done' - "$window")
! grep -qx 'ミルカ 「ソラネ」' <<<"$titles" || fail "an error box at start-up: $(cat "$work/sorane.log")"
# Its labels were laid out before it was shown: the Japanese font is mapped
# (its file named here from outside the new system's root).
mapped=$(awk -v root="$root" 'index($6, root "/") == 1 { print substr($6, length(root) + 1) }' \
  "/proc/$window/maps" | sort -u)
font=$(grep -m 1 -Fxf <(printf '%s\n' "$japanese_fonts") <<<"$mapped") ||
  fail "the window draws its labels without a Japanese font; fonts mapped: $(grep /fonts/ <<<"$mapped" | tr '\n' ' ')"
echo "the window opened on Xvfb with its labels in $font"

# --- what the package asks for --------------------------------------------------------
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
# Each entry of `field` (comma-separated, alternatives joined by "|").
entries() { tr ',' '\n' <<<"$1" | sed -E 's/\([^)]*\)//g; s/ +/ /g; s/^ //; s/ $//'; }
has_entry() { grep -qxF "$2" <<<"$(entries "$1")"; }
has_entry "$depends" "fonts-ipafont-gothic | fonts-japanese-gothic" ||
  fail "Depends lacks a Japanese font: $depends"
for wanted in qt6-wayland libxcursor1 "fcitx5-frontend-qt6 | ibus"; do
  has_entry "$recommends" "$wanted" || fail "Recommends lacks $wanted: $recommends"
done
# Some alternative of every entry is a package the archive has.
while read -r entry; do
  available=
  for name in ${entry//|/ }; do
    policy=$(in_root apt-cache policy "$name")
    grep -q 'Candidate: [^(]' <<<"$policy" && available=yes
  done
  [ -n "$available" ] || fail "no package in $suite for \"$entry\""
done < <(entries "$depends"$'\n'"$recommends")
echo "Depends: $depends"
echo "Recommends: $recommends"

# Packages the archive no longer has leave the cache.
in_root apt-get -q autoclean >/dev/null
echo "minimal system test passed"
