#!/usr/bin/env bash
# Renders the headphone monitor view and its monitor EQ screen to docs/images/hpmonitor-*.png under
# a private X server, against virtual units: a PX01, a PX02 and a licensed-edition PX01 at 100 %
# and 200 %. Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
shot() { # name model edition style scale [px-screenshot options ...]
  local name=$1 model=$2 edition=$3 style=$4 scale=$5
  shift 5
  tools/unit-shot.sh "docs/images/$name.png" "$model" "$edition" \
    qml/view/detail/monitor/tests/shots/HpMonitorShot.qml --set styleName="$style" --set scaleFactor="$scale" "$@"
}
shot hpmonitor-px01-100 PX01 0 Model0000Style 1
shot hpmonitor-px01-200 PX01 0 Model0000Style 2
shot hpmonitor-px02-100 PX02 0 Model0001Style 1
shot hpmonitor-px02-200 PX02 0 Model0001Style 2
shot hpmonitor-licensed-100 PX01 1 Model0100Style 1
shot hpmonitor-licensed-200 PX01 1 Model0100Style 2
shot hpmonitor-eq-px01-100 PX01 0 Model0000Style 1 --then openScreen=true
shot hpmonitor-eq-licensed-100 PX01 1 Model0100Style 1 --then openScreen=true
INNER
