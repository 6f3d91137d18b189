#!/usr/bin/env bash
# Measures the controller against a bare Qt Quick window, side by side in one run, under a private
# X server with Mesa's software GL: process start → window mapped (median of 5), peak RSS after
# start-up, and idle CPU with a PX01 streaming meters on the home view (software GL, then Qt
# Quick's software renderer). Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
export QT_QPA_PLATFORM=xcb
bus=$(mktemp -d)
work=$(mktemp -d)
trap 'kill "$unit" 2>/dev/null || true; rm -rf "$bus" "$work"' EXIT
build/bin/pxsim --model PX01 --socket-dir "$bus" > "$bus/pxsim.log" &
unit=$!
timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
printf 'import QtQuick\nWindow { width: 960; height: 540; visible: true; title: "Bare Window" }\n' > "$work/bare.qml"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# Starts a program, waits until its window is mapped and prints the milliseconds that took;
# the program's process id goes to $work/pid.
mapped() { # title command...
  local title=$1
  shift
  local start
  start=$(date +%s%N)
  "$@" > /dev/null 2>&1 &
  echo $! > "$work/pid"
  xdotool search --sync --onlyvisible --name "$title" > /dev/null
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}
# Peak RSS in MB of the program last started (after it settled), then ends it.
finish() { # measure
  local pid
  pid=$(cat "$work/pid")
  if [ "$1" = yes ]; then sleep 5; awk '/VmHWM/ { print int($2 / 1024) }' "/proc/$pid/status"; fi
  kill -9 "$pid"; wait "$pid" 2>/dev/null || true
}

controller=() bare=()
for i in 1 2 3 4 5; do
  home=$(mktemp -d)
  controller+=("$(HOME="$home" PX_VIRTUAL_BUS="$bus" mapped "Korvan PX Controller" build/bin/px-controller)")
  rss=$(finish "$([ "$i" = 5 ] && echo yes || echo no)")
  [ -n "$rss" ] && rss_controller=$rss
  rm -rf "$home"
  bare+=("$(mapped "Bare Window" /usr/lib/qt6/bin/qml "$work/bare.qml")")
  rss=$(finish "$([ "$i" = 5 ] && echo yes || echo no)")
  [ -n "$rss" ] && rss_bare=$rss
done
c=$(printf '%s\n' "${controller[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "start to window: controller ${c} ms, bare window ${b} ms ($(awk "BEGIN { printf \"%.2f\", $c / $b }") x)"
echo "peak RSS: controller ${rss_controller} MB, bare window ${rss_bare} MB"

home=$(mktemp -d)
mkdir -p "$home/.config/Korvan"
printf '[General]\nhomeGuide=true\ninitialStart=true\n' > "$home/.config/Korvan/Korvan PX Controller.conf"
for backend in "" software; do
  echo -n "idle, home view with meters (${backend:-software GL}): "
  HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" QT_QUICK_BACKEND="$backend" \
    build/bin/px-screenshot --qml qml/main.qml --measure-ms 15000 --timeout 60000 --output "$work/idle.png" 2>/dev/null
done
rm -rf "$home"
INNER
