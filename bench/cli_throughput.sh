#!/usr/bin/env bash
# Times sorane-cli converting one million names from standard input and
# reports wall time and peak memory (maximum resident set size).
# Usage: bench/cli_throughput.sh [build/app/sorane-cli] [count]
set -euo pipefail
cli=${1:-build/app/sorane-cli}
count=${2:-1000000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT

names=("やまだ たろう" "かんだ ゆうこ" "さとう はなこ" "すずき いちろう" "たかはし けん"
       "きょうこ" "いとう しょうた" "なかむら みゆき" "こばやし りょう" "わたなべ じゅん")
for ((i = 0; i < 1000; i++)); do printf '%s\n' "${names[@]}"; done > "$input.block"
for ((i = 0; i < count / 10000; i++)); do cat "$input.block"; done > "$input"
rm -f "$input.block"

echo "$(wc -l < "$input") names"
/usr/bin/time -f "wall %e s, peak memory %M KB" "$cli" < "$input" > /dev/null
