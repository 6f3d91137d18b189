#!/usr/bin/env bash
# Renders the mic effect view and its voice changer settings screen to docs/images/micfx-*.png
# under a private X server, against virtual units: a PX01, a PX02 and a licensed-edition PX01 at
# 100 % and 200 %. Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
shot() { # name model edition style scale [px-screenshot options ...]
  local name=$1 model=$2 edition=$3 style=$4 scale=$5
  shift 5
  tools/unit-shot.sh "docs/images/$name.png" "$model" "$edition" qml/view/detail/micfx/tests/shots/MicFxShot.qml \
    --set styleName="$style" --set scaleFactor="$scale" --set voice=3 "$@"
}
shot micfx-px01-100 PX01 0 Model0000Style 1
shot micfx-px01-200 PX01 0 Model0000Style 2
shot micfx-px02-100 PX02 0 Model0001Style 1
shot micfx-px02-200 PX02 0 Model0001Style 2
shot micfx-licensed-100 PX01 1 Model0100Style 1
shot micfx-licensed-200 PX01 1 Model0100Style 2
shot micfx-settings-px01-100 PX01 0 Model0000Style 1 --then openScreen=true
shot micfx-settings-px01-200 PX01 0 Model0000Style 2 --set stage=2 --then openScreen=true
shot micfx-settings-px02-100 PX02 0 Model0001Style 1 --set stage=1 --then openScreen=true
shot micfx-settings-licensed-100 PX01 1 Model0100Style 1 --set stage=3 --then openScreen=true
shot micfx-settings-licensed-200 PX01 1 Model0100Style 2 --then openScreen=true
INNER
