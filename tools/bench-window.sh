#!/usr/bin/env bash
# Measures the controller against a bare Qt Quick window, side by side in one run, under a private
# X server with Mesa's software GL: process start → first frame and → every view made (medians
# of 11), peak and resident RSS two seconds after the window settled (medians of 5), and idle CPU
# with a PX01 streaming meters on the home view (software GL, then Qt Quick's software renderer).
# Build first (tools/build.sh).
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
# The render loop logs every frame. Its lines carry the monotonic clock, and the program is
# started through an exec that first notes the same clock, so the difference is the time from
# process start to the first frame, free of any polling. (Qt's "process" time would count from
# the first log message, which each program writes at a different point of its start.)
printf '[Rules]\nqt.scenegraph.time.renderloop=true\npx.ui.start.debug=true\n' > "$work/logging.ini"
export QT_LOGGING_CONF="$work/logging.ini" QT_MESSAGE_PATTERN='%{time boot} %{message}'
# Starts a program, waits for its first frame and prints the milliseconds from process start to
# that frame; the program's process id goes to $work/pid.
first_frame() { # command...
  python3 -c 'import os, sys, time
with open(sys.argv[1], "w") as note:
    note.write(str(time.monotonic()))
os.execvp(sys.argv[2], sys.argv[2:])' "$work/start" "$@" > /dev/null 2> "$work/frames.log" &
  echo $! > "$work/pid"
  milestone 'frame rendered'
}
# The milliseconds from the start of the program last started to a log line of it.
milestone() { # text
  timeout 60 bash -c "until grep -q '$1' '$work/frames.log'; do sleep 0.05; done"
  awk -v start="$(cat "$work/start")" -v text="$1" 'index($0, text) { printf "%d\n", ($1 - start) * 1000; exit }' "$work/frames.log"
}
# Ends the program last started.
stop() {
  local pid
  pid=$(cat "$work/pid")
  kill -9 "$pid"; wait "$pid" 2>/dev/null || true
}
# Peak and resident RSS in MB ("peak/resident") of the program last started, two seconds after the
# given log line (the controller settles with the home view shown and its meters running), then
# ends it.
finish() { # log line
  milestone "$1" > /dev/null
  sleep 2
  awk '/VmHWM/ { peak = int($2 / 1024) } /VmRSS/ { now = int($2 / 1024) } END { print peak "/" now }' "/proc/$(cat "$work/pid")/status"
  stop
}

# The controller starts as it does every day after the first: a settings file from an earlier
# run (the first start's one-off work copies the starter presets).
home=$(mktemp -d)
HOME="$home" PX_VIRTUAL_BUS="$bus" first_frame build/bin/px-controller > /dev/null
finish settled > /dev/null
# Times are medians of 11 runs, taken in turns; the first 5 runs of each also give the RSS.
controller=() views=() bare=() rss_controller=() rss_bare=()
for i in $(seq 11); do
  controller+=("$(HOME="$home" PX_VIRTUAL_BUS="$bus" first_frame build/bin/px-controller)")
  views+=("$(milestone 'every view made')")
  if [ "$i" -le 5 ]; then rss_controller+=("$(finish settled)"); else stop; fi
  bare+=("$(first_frame /usr/lib/qt6/bin/qml "$work/bare.qml")")
  if [ "$i" -le 5 ]; then rss_bare+=("$(finish 'frame rendered')"); else stop; fi
done
rm -rf "$home"
unset QT_LOGGING_CONF QT_MESSAGE_PATTERN
c=$(printf '%s\n' "${controller[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
echo "start to first frame: controller ${c} ms, bare window ${b} ms ($(awk "BEGIN { printf \"%.2f\", $c / $b }") x)"
echo "start to every view made: controller $(printf '%s\n' "${views[@]}" | median) ms"
peak() { cut -d/ -f1 | median; }
resident() { cut -d/ -f2 | median; }
echo "peak RSS: controller $(printf '%s\n' "${rss_controller[@]}" | peak) MB, bare window $(printf '%s\n' "${rss_bare[@]}" | peak) MB"
echo "resident after settling: controller $(printf '%s\n' "${rss_controller[@]}" | resident) MB, bare window $(printf '%s\n' "${rss_bare[@]}" | resident) MB (peak/resident: ${rss_controller[*]})"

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
