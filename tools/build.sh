#!/usr/bin/env bash
# Installs what is missing, then configures (once) and builds the project in build/.
# Extra arguments go to the first configuration, e.g. -DPX_BENCHMARKS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja "$@"
elif [ $# -gt 0 ]; then
  cmake -S . -B build "$@"
fi
cmake --build build
