#!/usr/bin/env bash
# Renders one QML document to a PNG against a virtual unit of its own, started on a fresh bus with
# a fresh home (no user presets, no settings), and stops the unit afterwards. For the view
# screenshot scripts; run it inside tools/with-x11.sh from the checkout after a build.
#
#   tools/unit-shot.sh OUTPUT.png MODEL EDITION DOCUMENT.qml [px-screenshot options ...]
#   PXSIM_ARGS="--firmware ..."   more options for the virtual unit
set -euo pipefail
cd "$(dirname "$0")/.."
output=$1 model=$2 edition=$3 document=$4
shift 4
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb
bus=$(mktemp -d)
home=$(mktemp -d)
# shellcheck disable=SC2086 # PXSIM_ARGS is a list of options
build/bin/pxsim --model "$model" --edition "$edition" ${PXSIM_ARGS:-} --socket-dir "$bus" > "$bus/pxsim.log" &
unit=$!
trap 'kill "$unit" 2>/dev/null || true; wait "$unit" 2>/dev/null || true; rm -rf "$bus" "$home"' EXIT
timeout 30 bash -c "until grep -q ' on ' '$bus/pxsim.log'; do sleep 0.1; done"
mkdir -p "$(dirname "$output")"
HOME="$home" XDG_CONFIG_HOME="$home/.config" PX_VIRTUAL_BUS="$bus" \
  build/bin/px-screenshot --qml "$document" --timeout 60000 "$@" --output "$output"
echo "$output"
