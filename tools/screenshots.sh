#!/usr/bin/env bash
# Renders the control gallery and the main window to docs/images/ under a private X server,
# against virtual units: a PX01 and a PX02 in the standard style and a licensed-edition PX01, at
# 100 % and 200 %, the wait view, a view frame and the operation guides. Build first (tools/build.sh).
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

# The main window with settings of its own: the guides count as seen, so that none covers the
# picture.
window() { # name model edition settings-lines [px-screenshot options ...]
  local name=$1 model=$2 edition=$3 extra=$4
  shift 4
  local bus home
  bus=$(mktemp -d)
  home=$(mktemp -d)
  mkdir -p "$home/.config/Korvan"
  printf '[General]\nhomeGuide=true\nmicSettingsGuide=true\nmicFxGuide=true\ngameFxGuide=true\nheadPhoneMonitorGuide=true\nstreamOutputMixerGuide=true\ninitialStart=true\n%b' "$extra" \
    > "$home/.config/Korvan/Korvan PX Controller.conf"
  local unit=""
  if [ "$model" != none ]; then
    build/bin/pxsim --model "$model" --edition "$edition" --socket-dir "$bus" > "$bus/pxsim.log" &
    unit=$!
    timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
  fi
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" build/bin/px-screenshot --qml qml/main.qml \
    --timeout 60000 --output "$out/$name.png" "$@"
  [ -n "$unit" ] && { kill "$unit"; wait "$unit" 2>/dev/null || true; }
  rm -rf "$bus" "$home"
  echo "$out/$name.png"
}

window main-wait none 0 ''
window main-home-px01 PX01 0 ''
window main-home-px02 PX02 0 ''
window main-home-licensed PX01 1 ''
window main-home-px01-175 PX01 0 'scaleSize=175\n'
window main-view-frame PX01 0 '' --then viewIndex=1
# The operation guide of each editing view at its first visit (a later line of the settings
# file wins over the earlier "seen"); the wait lets its fade-in end.
flags=(homeGuide micSettingsGuide micFxGuide gameFxGuide headPhoneMonitorGuide streamOutputMixerGuide)
for model in PX01 PX02; do
  for index in 1 2 3 4 5; do
    window "guide-${model,,}-$index" "$model" 0 "${flags[$index]}=false\\n" --then viewIndex="$index" \
      --measure-ms 700 > /dev/null
  done
done

shot gallery-px01-100 PX01 0 Model0000Style 1
shot gallery-px01-200 PX01 0 Model0000Style 2
shot gallery-px02-100 PX02 0 Model0001Style 1
shot gallery-licensed-100 PX01 1 Model0100Style 1
shot gallery-licensed-200 PX01 1 Model0100Style 2
INNER
