#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the
# ci build (strict warnings as errors), and under AddressSanitizer +
# UndefinedBehaviorSanitizer; then runs clang-tidy's checks, builds the
# Debian package and tries it as a user would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
for preset in ci asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
bash tools/clang-tidy.sh build-ci
# The Debian package, installed and used by a new user, then removed.
bash tests/package/run_package_test.sh build-ci
