#!/usr/bin/env bash
# Runs a command with a private X server (Xvfb, Mesa's software GL) and the openbox window manager,
# both ended when the command ends. Waits on their own ready signals, never on a clock.
# With --two-screens the server is one 3840 x 1080 screen split into two RandR monitors, LEFT at
# 0,0 and RIGHT at 1920,0, which Qt reports as two screens.
set -euo pipefail

geometry=1920x1080x24
two_screens=no
if [ "${1:-}" = --two-screens ]; then
  geometry=3840x1080x24
  two_screens=yes
  shift
fi

work=$(mktemp -d)
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display" "$work/wm-ready"
Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
read -r -t 60 display <"$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"

openbox --sm-disable --startup "sh -c 'echo ready > $work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm_pid=$!
read -r -t 60 _ <"$work/wm-ready" || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }

if [ "$two_screens" = yes ]; then
  xrandr --setmonitor LEFT 1920/508x1080/286+0+0 screen > /dev/null
  xrandr --setmonitor RIGHT 1920/508x1080/286+1920+0 none > /dev/null
fi

export LIBGL_ALWAYS_SOFTWARE=1
"$@"
