#!/usr/bin/env bash
# The built home page shows its Hangul without a Hangul font: no Hangul
# character (nor a character reference to one) anywhere but in the alt text
# of a picture, and every picture an inline PNG of the main window's drawing,
# 329 × 24 with its 658 × 48 version for high-density screens, not blank.
#
#   tests/package/home_page_test.sh build/app/info.html
#
# Needs ImageMagick's identify and convert.
set -euo pipefail
export LC_ALL=C.UTF-8
page=$1

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Syllables, jamo of every block, compatibility and half-width jamo.
hangul='[\x{1100}-\x{11FF}\x{3130}-\x{318F}\x{A960}-\x{A97F}\x{AC00}-\x{D7FF}\x{FFA0}-\x{FFDC}]'
is_hangul_code() {
  local c=$1
  ((c >= 0x1100 && c <= 0x11FF)) || ((c >= 0x3130 && c <= 0x318F)) ||
    ((c >= 0xA960 && c <= 0xA97F)) || ((c >= 0xAC00 && c <= 0xD7FF)) ||
    ((c >= 0xFFA0 && c <= 0xFFDC))
}

text=$(sed -E 's/ alt="[^"]*"/ alt=""/g' "$page")
if grep -nP "$hangul" <<<"$text" | sed -E 's/base64,[^"]*/…/g' >&2; then
  fail "$page has Hangul text, which needs a Hangul font"
fi
# A reference spelled out as text (&amp;#54620;) is not one.
while read -r reference; do
  digits=${reference#&#}
  digits=${digits%;}
  case $digits in
    [xX]*) code=$((16#${digits#?})) ;;
    *) code=$((10#$digits)) ;;
  esac
  is_hangul_code "$code" && fail "$page refers to Hangul by $reference"
done < <(grep -oP '&#[xX]?[0-9a-fA-F]+;' "$page" || true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Checks one inlined picture: its size, and that it has ink.
check_png() {
  local data=$1 size=$2
  base64 -d <<<"$data" >"$work/sample.png" || fail "a picture is not base64"
  [ "$(identify -format '%wx%h' "png:$work/sample.png")" = "$size" ] ||
    fail "a picture is not $size"
  [ "$(convert "png:$work/sample.png" -alpha extract -format '%[fx:maxima]' info:)" = 1 ] ||
    fail "a picture of $size is blank"
}

pictures=0
while read -r image; do
  [[ $image =~ src=\"data:image/png\;base64,([^\"]+)\" ]] || fail "a picture not inlined: ${image:0:80}"
  check_png "${BASH_REMATCH[1]}" 329x24
  [[ $image =~ srcset=\"data:image/png\;base64,([^\" ]+)\ 2x\" ]] || fail "a picture without its 2x version"
  check_png "${BASH_REMATCH[1]}" 658x48
  pictures=$((pictures + 1))
done < <(grep -oP '<img [^>]*>' "$page")
[ "$pictures" -gt 0 ] || fail "$page shows no Hangul sample"
echo "$pictures Hangul samples, all pictures, no Hangul text"
