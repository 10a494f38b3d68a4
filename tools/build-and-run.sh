#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sorane on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
exec build/app/sorane
