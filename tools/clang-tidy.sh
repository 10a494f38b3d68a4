#!/usr/bin/env bash
# Runs the checks of .clang-tidy over every C++ file the project compiles
# (generated files left out), with the compile commands of a configured
# build folder, and fails on any finding.
# Usage: tools/clang-tidy.sh [BUILD_DIR]     (default: build-ci)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-ci}
root=$(pwd)
folders='bench|cli|core|gui|tests|tools'
run-clang-tidy -quiet -p "$build" -j "$(nproc)" "^$root/($folders)/" > "$build/clang-tidy.log" 2>&1 ||
  status=$?
if grep -qE '(warning|error):' "$build/clang-tidy.log"; then
  grep -E '(warning|error):' "$build/clang-tidy.log" | sort -u
  echo "clang-tidy: findings above (whole log in $build/clang-tidy.log)"
  exit 1
fi
if [ "${status:-0}" -ne 0 ]; then
  tail -20 "$build/clang-tidy.log"
  exit "$status"
fi
echo "clang-tidy: no findings"
