#!/usr/bin/env bash
# Renders the game effect view, its settings screen and its chat-space screen to
# docs/images/gamefx-*.png under a private X server, against virtual units: a PX01, a PX02 and a
# licensed-edition PX01 at 100 % and 200 %. Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
shot() { # name model edition style scale [px-screenshot options ...]
  local name=$1 model=$2 edition=$3 style=$4 scale=$5
  shift 5
  QSG_RENDER_LOOP=basic tools/unit-shot.sh "docs/images/$name.png" "$model" "$edition" \
    qml/view/detail/gamefx/tests/shots/GameFxShot.qml --set styleName="$style" --set scaleFactor="$scale" "$@"
}
for scale in 100 200; do
  factor=$((scale / 100))
  shot gamefx-px01-$scale PX01 0 Model0000Style $factor
  shot gamefx-px02-$scale PX02 0 Model0001Style $factor --set preset=Search
  shot gamefx-licensed-$scale PX01 1 Model0100Style $factor --set preset=Dramatic
  shot gamefx-settings-px01-$scale PX01 0 Model0000Style $factor --then screen=1
  shot gamefx-settings-px02-$scale PX02 0 Model0001Style $factor --set preset=Search --then screen=1
  shot gamefx-settings-licensed-$scale PX01 1 Model0100Style $factor --then screen=1
  shot gamefx-chatspace-px01-$scale PX01 0 Model0000Style $factor --then screen=2
  shot gamefx-chatspace-px02-$scale PX02 0 Model0001Style $factor --set preset=Engage-C --then screen=2
  shot gamefx-chatspace-licensed-$scale PX01 1 Model0100Style $factor --then screen=2
done
INNER
