#!/usr/bin/env bash
# What the open meter window costs: the controller's CPU over 20 s with a PX01 streaming its
# meters (20 frames a second) on the home view, once with the meter window closed and once with it
# open, under a private X server with Mesa's software GL. Run from the top of the tree after a
# build; prints both figures and the difference in percent of one core.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec env RUNS="${RUNS:-3}" tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
export QT_QPA_PLATFORM=xcb
bus=$(mktemp -d)
trap 'kill "$unit" 2>/dev/null || true; rm -rf "$bus"' EXIT
build/bin/pxsim --model PX01 --socket-dir "$bus" > "$bus/pxsim.log" &
unit=$!
timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"

measure() { # visible (true or false)
  local home
  home=$(mktemp -d)
  mkdir -p "$home/.config/Korvan"
  printf '[General]\nhomeGuide=true\ninitialStart=true\npxMeterInit=false\npxMeterWindowVisible=%s\npxMeterWindowX=100\npxMeterWindowY=100\npxMeterWindowWidth=102\npxMeterWindowHeight=118\n' "$1" \
    > "$home/.config/Korvan/Korvan PX Controller.conf"
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" \
    build/bin/px-screenshot --qml qml/main.qml --measure-ms 20000 --timeout 60000 --output "$home/shot.png" 2>/dev/null \
    | sed -n 's/.*(\(.*\) % of a core)/\1/p'
  rm -rf "$home"
}
closed=() open=()
for i in $(seq "${RUNS:-3}"); do
  closed+=("$(measure false)")
  open+=("$(measure true)")
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
c=$(printf '%s\n' "${closed[@]}" | median)
o=$(printf '%s\n' "${open[@]}" | median)
echo "meter window closed: ${closed[*]} % of a core (median $c)"
echo "meter window open:   ${open[*]} % of a core (median $o)"
echo "the open window adds $(awk "BEGIN { printf \"%.2f\", $o - $c }") % of a core"
INNER
