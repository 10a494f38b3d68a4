#!/usr/bin/env bash
# sorane-cli converting one million names from standard input, side by side
# with `wc -m` reading the same file: alternating runs, the median of each,
# their ratio, and sorane-cli's peak memory (maximum resident set size).
# Usage: bench/cli_throughput.sh [build/app/sorane-cli] [runs] [extra sorane-cli options…]
set -euo pipefail
cli=${1:-build/app/sorane-cli}
runs=${2:-9}
shift $(($# < 2 ? $# : 2))
input=$(mktemp)
trap 'rm -f "$input" "$input.block"' EXIT

names=("やまだ たろう" "かんだ ゆうこ" "さとう はなこ" "すずき いちろう" "たかはし けん"
       "きょうこ" "いとう しょうた" "なかむら みゆき" "こばやし りょう" "わたなべ じゅん")
for ((i = 0; i < 1000; i++)); do printf '%s\n' "${names[@]}"; done > "$input.block"
for ((i = 0; i < 100; i++)); do cat "$input.block"; done > "$input"

seconds() { /usr/bin/time -f '%e %M' "$@" < "$input" 2>&1 >/dev/null | tail -1; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
cli_times=() wc_times=() peak=0
for ((r = 0; r < runs; r++)); do
  read -r t m < <(seconds "$cli" "$@"); cli_times+=("$t"); ((m > peak)) && peak=$m
  read -r t _ < <(seconds wc -m); wc_times+=("$t")
done
cli_median=$(printf '%s\n' "${cli_times[@]}" | median)
wc_median=$(printf '%s\n' "${wc_times[@]}" | median)
echo "$(wc -l < "$input") names, $runs alternating runs each"
echo "sorane-cli $*: median ${cli_median} s, peak memory ${peak} KB"
echo "wc -m:      median ${wc_median} s"
awk -v a="$cli_median" -v b="$wc_median" 'BEGIN { printf "ratio: %.2f x wc -m\n", a / b }'
