#!/usr/bin/env bash
# Renders the preset grid host (view/PresetShot.qml) for a PX01, a PX02 and a licensed-edition PX01,
# normal and edit mode, at 100 % and 200 %, into docs/images/preset-*.png. Run inside
# tools/with-x11.sh after a build; user presets are made in a scratch home.
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
out=docs/images
export XDG_DATA_DIRS="$PWD/build/share:/usr/local/share:/usr/share"
export QT_QPA_PLATFORM=xcb
shot() { # name model edition style scale editMode
  local bus home
  bus=$(mktemp -d); home=$(mktemp -d)
  build/bin/pxsim --model "$2" --edition "$3" --socket-dir "$bus" > "$bus/pxsim.log" &
  local unit=$!
  timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" build/bin/px-screenshot \
    --qml qml/view/detail/preset/tests/view/PresetShot.qml --timeout 60000 \
    --set styleName="$4" --set scaleFactor="$5" --set editMode="$6" --set seedUserPresets=true --output "$out/$1.png"
  kill "$unit"; wait "$unit" 2>/dev/null || true
  rm -rf "$bus" "$home"
  echo "$out/$1.png"
}
shot preset-px01-100 PX01 0 Model0000Style 1 -1
shot preset-px01-edit-100 PX01 0 Model0000Style 1 2
shot preset-px01-200 PX01 0 Model0000Style 2 -1
shot preset-px01-edit-200 PX01 0 Model0000Style 2 2
shot preset-px02-100 PX02 0 Model0001Style 1 -1
shot preset-px02-edit-100 PX02 0 Model0001Style 1 3
shot preset-licensed-100 PX01 1 Model0100Style 1 -1
shot preset-licensed-edit-100 PX01 1 Model0100Style 1 4
