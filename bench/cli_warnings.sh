#!/usr/bin/env bash
# sorane-cli on 100,000 lines that each draw a warning (" っちゃん": the っ
# that opens a word is dropped and named) against 100,000 clean lines
# ("ちゃん"): alternating runs, the median of each and their ratio, with
# standard error to a file of its own and to the same file as the output.
# Usage: bench/cli_warnings.sh [build/app/sorane-cli] [runs]
set -euo pipefail
cli=${1:-build/app/sorane-cli}
runs=${2:-9}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < 100000; i++)); do echo " っちゃん"; done > "$work/warned"
for ((i = 0; i < 100000; i++)); do echo "ちゃん"; done > "$work/clean"

# Wall seconds to the millisecond (bash's own timer).
seconds() {
  local TIMEFORMAT=%3R
  { time "$@" >/dev/null 2>&1 || true; } 2>&1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
clean=() apart=() together=()
for ((r = 0; r < runs; r++)); do
  clean+=("$(seconds sh -c '"$0" < "$1" > "$2"' "$cli" "$work/clean" "$work/out")")
  apart+=("$(seconds sh -c '"$0" < "$1" > "$2" 2> "$3"' "$cli" "$work/warned" "$work/out" "$work/err")")
  together+=("$(seconds sh -c '"$0" < "$1" > "$2" 2>&1' "$cli" "$work/warned" "$work/both")")
done
c=$(printf '%s\n' "${clean[@]}" | median)
a=$(printf '%s\n' "${apart[@]}" | median)
t=$(printf '%s\n' "${together[@]}" | median)
echo "clean lines: median $c s"
awk -v w="$a" -v c="$c" 'BEGIN { printf "warned, standard error apart:  median %s s, %.2f x\n", w, w / c }'
awk -v w="$t" -v c="$c" 'BEGIN { printf "warned, standard error in the output: median %s s, %.2f x\n", w, w / c }'
