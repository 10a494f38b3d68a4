#!/usr/bin/env bash
# Draws the application icon MAINICON: 소 (the first syllable of the tool's
# name in Hangul) in white on a sky-blue tile, at 32 × 32 and 16 × 16, each
# reduced to a palette of 16 colours. The PNGs beside this script are its
# committed output; run it again (ImageMagick, fonts-nanum) to redraw them.
set -euo pipefail
cd "$(dirname "$0")"
font=/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf

draw() {  # size, corner radius, point size, output
  local size=$1 radius=$2 points=$3 out=$4 last=$(($1 - 1))
  convert -size "${size}x${size}" xc:none \
    -fill '#2b7bc4' -draw "roundrectangle 0,0 ${last},${last} ${radius},${radius}" \
    -fill '#6cb8f0' -draw "roundrectangle 1,1 $((last - 1)),$((size / 2)) ${radius},${radius}" \
    -fill '#2b7bc4' -draw "rectangle 1,$((size / 3)) $((last - 1)),$((size / 2))" \
    -font "$font" -pointsize "$points" -fill white -gravity center -annotate +0+1 '소' \
    -colors 16 "PNG8:$out"
}

draw 32 6 26 sorane-32.png
draw 16 3 14 sorane-16.png
