#!/usr/bin/env bash
# Renders the control gallery to docs/images/ under a private X server, against virtual units:
# a PX01 and a PX02 in the standard style and a licensed-edition PX01, at 100 % and 200 %.
# Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
out=docs/images
mkdir -p "$out"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb

shot() { # name model edition style scale
  local bus
  bus=$(mktemp -d)
  build/bin/pxsim --model "$2" --edition "$3" --socket-dir "$bus" > "$bus/pxsim.log" &
  local unit=$!
  # The unit prints its line once it is on the bus.
  timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
  PX_VIRTUAL_BUS="$bus" build/bin/px-screenshot --qml tools/gallery/Gallery.qml \
    --set styleName="$4" --set scaleFactor="$5" --output "$out/$1.png"
  kill "$unit"; wait "$unit" 2>/dev/null || true
  rm -rf "$bus"
  echo "$out/$1.png"
}

shot gallery-px01-100 PX01 0 Model0000Style 1
shot gallery-px01-200 PX01 0 Model0000Style 2
shot gallery-px02-100 PX02 0 Model0001Style 1
shot gallery-licensed-100 PX01 1 Model0100Style 1
shot gallery-licensed-200 PX01 1 Model0100Style 2
INNER
