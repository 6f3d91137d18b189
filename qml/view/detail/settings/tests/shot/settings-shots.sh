#!/usr/bin/env bash
# Renders the settings view (both pages), the HDMI signal popup and the firmware update popup
# to docs/images/settings-*.png under a private X server, against virtual units: a PX01, a PX02
# and a licensed-edition PX01, at 100 % and 200 %. Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
out=docs/images
mkdir -p "$out"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb

shot() { # name model edition scale page popup
  local bus home
  bus=$(mktemp -d)
  home=$(mktemp -d)
  # A unit one main-program version behind the update the application carries.
  build/bin/pxsim --model "$2" --edition "$3" --socket-dir "$bus" \
    --firmware boot=V1.00,main=V1.50.6,dice=V1.00 > "$bus/pxsim.log" &
  local unit=$!
  timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
  build/bin/pxsim ctl --socket-dir "$bus" "$2-0001" '{"cmd":"hdmi","codes":[6,4,1,0,1,1,1,5,1,1]}' > /dev/null
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" build/bin/px-screenshot \
    --qml qml/view/detail/settings/tests/shot/SettingsShot.qml --timeout 60000 \
    --set scaleFactor="$4" --set page="$5" --set popup="$6" --output "$out/$1.png"
  kill "$unit"; wait "$unit" 2>/dev/null || true
  rm -rf "$bus" "$home"
  echo "$out/$1.png"
}

shot settings-hardware-px01-100 PX01 0 1 hardware ''
shot settings-hardware-px01-200 PX01 0 2 hardware ''
shot settings-application-px01-100 PX01 0 1 application ''
shot settings-hardware-px02-100 PX02 0 1 hardware ''
shot settings-application-licensed-100 PX01 1 1 application ''
shot settings-hardware-licensed-200 PX01 1 2 hardware ''
shot settings-hdmi-px01-100 PX01 0 1 hardware hdmi
shot settings-hdmi-licensed-200 PX01 1 2 hardware hdmi
shot settings-update-px01-100 PX01 0 1 hardware update
shot settings-update-px02-200 PX02 0 2 hardware update
shot settings-update-licensed-100 PX01 1 1 hardware update
INNER
