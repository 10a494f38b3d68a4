#!/usr/bin/env bash
# Installs what is missing, builds, and starts Sorane. Arguments are passed
# on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
if [ -x build/app/sorane ]; then
  exec build/app/sorane "$@"
fi
# Without the window yet, convert an example name on the command line.
exec build/app/sorane-cli "${@:-やまだ たろう}"
