#!/usr/bin/env bash
# Renders the streaming output mixer in the real main window to docs/images/streaming-*.png under
# a private X server, against virtual units: a PX01, a PX02 and a licensed-edition PX01, at 100 %
# and 175 %, with firmware newer than the embedded update so that no update offer covers it.
# Build first.
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
out=docs/images
mkdir -p "$out"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb

window() { # name model edition scale view
  local bus home
  bus=$(mktemp -d)
  home=$(mktemp -d)
  mkdir -p "$home/.config/Korvan"
  printf '[General]\nhomeGuide=true\nmicSettingsGuide=true\nmicFxGuide=true\ngameFxGuide=true\nheadPhoneMonitorGuide=true\nstreamOutputMixerGuide=true\ninitialStart=true\nscaleSize=%s\n' "$4" \
    > "$home/.config/Korvan/Korvan PX Controller.conf"
  build/bin/pxsim --model "$2" --edition "$3" --firmware boot=V1.00,main=V9.99,dice=V1.00 --socket-dir "$bus" > "$bus/pxsim.log" &
  local unit=$!
  timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" build/bin/px-screenshot --qml qml/main.qml \
    --timeout 60000 --output "$out/$1.png" --then viewIndex="$5"
  kill "$unit"; wait "$unit" 2>/dev/null || true
  rm -rf "$bus" "$home"
  echo "$out/$1.png"
}

# 200 % does not fit the private server's 1920 x 1080 screen: the window takes the largest scale
# that does, 175 %.
for scale in 100 175; do
  window streaming-px01-$scale PX01 0 $scale 5
  window streaming-px02-$scale PX02 0 $scale 5
  window streaming-licensed-$scale PX01 1 $scale 5
done
INNER
