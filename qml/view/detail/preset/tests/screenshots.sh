#!/usr/bin/env bash
# Renders the preset grid host (view/PresetShot.qml) for a PX01, a PX02 and a licensed-edition PX01,
# normal and edit mode, at 100 % and 200 %, into docs/images/preset-*.png. Run inside
# tools/with-x11.sh after a build; user presets are made in a scratch home.
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
shot() { # name model edition style scale editMode
  tools/unit-shot.sh "docs/images/$1.png" "$2" "$3" qml/view/detail/preset/tests/view/PresetShot.qml \
    --set styleName="$4" --set scaleFactor="$5" --set editMode="$6" --set seedUserPresets=true
}
shot preset-px01-100 PX01 0 Model0000Style 1 -1
shot preset-px01-edit-100 PX01 0 Model0000Style 1 2
shot preset-px01-200 PX01 0 Model0000Style 2 -1
shot preset-px01-edit-200 PX01 0 Model0000Style 2 2
shot preset-px02-100 PX02 0 Model0001Style 1 -1
shot preset-px02-edit-100 PX02 0 Model0001Style 1 3
shot preset-licensed-100 PX01 1 Model0100Style 1 -1
shot preset-licensed-edit-100 PX01 1 Model0100Style 1 4
