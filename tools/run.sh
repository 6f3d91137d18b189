#!/usr/bin/env bash
# Builds the controller, starts a virtual mixer on the virtual bus, runs the controller, and stops
# the virtual mixer when the controller ends. Arguments go to the build's first configuration (see
# tools/build.sh).
#
#   PX_MODEL=PX02 tools/run.sh     a virtual PX02 instead of a PX01
#   PX_MODEL=none tools/run.sh     no virtual mixer (one is running already)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/build.sh "$@"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"

model="${PX_MODEL:-PX01}"
if [ "$model" != "none" ]; then
  # The virtual mixer keeps its stored settings between runs, as a real one does.
  state="${XDG_STATE_HOME:-$HOME/.local/state}/korvan-px"
  mkdir -p "$state"
  build/bin/pxsim --model "$model" --state-file "$state/pxsim-$model.json" &
  unit=$!
  trap 'kill "$unit" 2>/dev/null || true; wait "$unit" 2>/dev/null || true' EXIT
fi
build/bin/px-controller
