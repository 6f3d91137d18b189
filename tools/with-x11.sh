#!/usr/bin/env bash
# Runs a command with a private X server (Xvfb, Mesa's software GL) and the openbox window manager,
# both ended when the command ends. Waits on their own ready signals, never on a clock.
set -euo pipefail

work=$(mktemp -d)
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display" "$work/wm-ready"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
x_pid=$!
read -r -t 60 display <"$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display"

openbox --sm-disable --startup "sh -c 'echo ready > $work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm_pid=$!
read -r -t 60 _ <"$work/wm-ready" || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }

export LIBGL_ALWAYS_SOFTWARE=1
"$@"
