#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the
# default build, and under AddressSanitizer + UndefinedBehaviorSanitizer;
# then builds the Debian package and tries it as a user would.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
for preset in default asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The Debian package, installed and used by a new user, then removed.
bash tests/package/run_package_test.sh build
