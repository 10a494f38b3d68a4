#!/usr/bin/env bash
# sorane-cli --png on 1,000 different hiragana names (family name, a space,
# given name), a picture each into a new folder under /dev/shm, side by side
# with the same conversion without pictures: alternating runs, the median
# wall time of each and their ratio.
# Usage: bench/cli_png.sh [build/app/sorane-cli] [runs] [extra sorane-cli options…]
set -euo pipefail
cli=${1:-build/app/sorane-cli}
runs=${2:-15}
shift $(($# < 2 ? $# : 2))
work=$(mktemp -d /dev/shm/sorane-png.XXXXXX)
trap 'rm -rf "$work"' EXIT

family=(やまだ かんだ さとう すずき たかはし いとう なかむら こばやし わたなべ やまもと
        なかじま いのうえ きむら はやし しみず やまぐち まつもと もりた おがわ ふじた
        おかだ ごとう はせがわ いしかわ まえだ)
given=(たろう ゆうこ はなこ いちろう けん しょうた みゆき りょう じゅん きょうこ
       あきら ひろし ゆみ さくら だいすけ まさみ なおき えり かずや ちひろ
       つよし めぐみ しんじ ようこ とおる あやか ひでき まなみ こうじ のりこ
       けいた りえ まこと ふみ しゅんすけ ゆうき かおり てつや みき ひとみ)
for f in "${family[@]}"; do
  for g in "${given[@]}"; do printf '%s %s\n' "$f" "$g"; done
done > "$work/names"

# Milliseconds one run takes, from the shell's clock.
milliseconds() {
  local start=$EPOCHREALTIME
  "$@" < "$work/names" > /dev/null
  awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
plain=() pictures=()
for ((r = 0; r < runs; r++)); do
  plain+=("$(milliseconds "$cli" "$@")")
  rm -rf "$work/png" && mkdir "$work/png"
  pictures+=("$(milliseconds "$cli" --png "$work/png/{n}.png" "$@")")
done
plain_median=$(printf '%s\n' "${plain[@]}" | median)
pictures_median=$(printf '%s\n' "${pictures[@]}" | median)
echo "$(wc -l < "$work/names") names, $runs alternating runs each"
echo "without pictures: median ${plain_median} ms"
echo "--png${*:+ $*}: median ${pictures_median} ms, $(ls "$work/png" | wc -l) files of $(du -cb "$work"/png/*.png | tail -1 | cut -f1) bytes"
awk -v a="$pictures_median" -v b="$plain_median" 'BEGIN { printf "ratio: %.2f x\n", a / b }'
