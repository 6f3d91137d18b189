#!/usr/bin/env bash
# Builds everything and runs every test; the CTest summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh
exec tools/with-x11.sh ctest --test-dir build --output-on-failure -j2 "$@"
