#!/usr/bin/env bash
# Builds the controller and starts it. Arguments after the script name go to the build's first
# configuration (see tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh "$@"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
exec build/bin/px-controller
