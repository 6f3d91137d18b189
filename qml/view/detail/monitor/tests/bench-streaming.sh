#!/usr/bin/env bash
# CPU of the streaming output mixer with its eight meters redrawn on the 40 ms tick, against the
# home view in the same run, under a private X server with Mesa's software GL (a PX01 streams
# meters). Build first.
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
export QT_QPA_PLATFORM=xcb
bus=$(mktemp -d)
home=$(mktemp -d)
trap 'kill "$unit" 2>/dev/null || true; rm -rf "$bus" "$home"' EXIT
build/bin/pxsim --model PX01 --firmware boot=V1.00,main=V9.99,dice=V1.00 --socket-dir "$bus" > "$bus/pxsim.log" &
unit=$!
timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
mkdir -p "$home/.config/Korvan"
printf '[General]\nhomeGuide=true\nstreamOutputMixerGuide=true\ninitialStart=true\n' > "$home/.config/Korvan/Korvan PX Controller.conf"
for view in 0 5; do
  echo -n "view $view with meters (software GL): "
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" \
    build/bin/px-screenshot --qml qml/main.qml --then viewIndex=$view --measure-ms 15000 --timeout 60000 \
    --output "$home/view.png" 2>/dev/null
done
INNER
