#!/usr/bin/env bash
# Renders the three EQ edit screens to docs/images/eq-*.png under a private X server, each over a
# virtual unit: PX01 and PX02 in the standard style and a licensed-edition PX01, at 100 % and
# 200 %. Run from anywhere after building; look at the pictures.
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s -- "$@" <<'INNER'
set -euo pipefail
out=docs/images
mkdir -p "$out"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb

shot() { # name model edition style screen scale [band]
  local bus
  bus=$(mktemp -d)
  build/bin/pxsim --model "$2" --edition "$3" --socket-dir "$bus" > "$bus/pxsim.log" &
  local unit=$!
  timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
  local then=()
  [ -n "${7:-}" ] && then=(--then "band=$7")
  PX_VIRTUAL_BUS="$bus" build/bin/px-screenshot --qml qml/view/common/tests/eq/EqScreens.qml \
    --set styleName="$4" --set screen="$5" --set scaleFactor="$6" "${then[@]}" --output "$out/$1.png"
  kill "$unit"; wait "$unit" 2>/dev/null || true
  rm -rf "$bus"
  echo "$out/$1.png"
}

only=${1:-}
for screen in mic monitor game; do
  for scale in 1 2; do
    pct=$((scale * 100))
    [ -n "$only" ] && [ "$only" != "$screen" ] && continue
    shot "eq-$screen-px01-$pct" PX01 0 Model0000Style "$screen" "$scale" 1
    shot "eq-$screen-px02-$pct" PX02 0 Model0001Style "$screen" "$scale" 1
    shot "eq-$screen-licensed-$pct" PX01 1 Model0100Style "$screen" "$scale" 1
  done
done
INNER
