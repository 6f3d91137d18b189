#!/usr/bin/env bash
# Renders the 3-D chat space on its screen (tests/shots/BinauralShot.qml) to
# docs/images/binaural-*.png under a private X server with Mesa's software GL: the standard and
# the licensed edition's style, at 100 % and 200 %. Build first.
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
exec tools/with-x11.sh bash -s <<'INNER'
set -euo pipefail
out=${PX_SHOT_DIR:-docs/images}
mkdir -p "$out"
export XDG_DATA_DIRS="$PWD/build/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
export QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=basic

shot() { # name style scale location
  build/bin/px-screenshot --qml qml/view/detail/binaural/tests/shots/BinauralShot.qml --timeout 120000 \
    --set styleName="$2" --set scaleFactor="$3" --set location="$4" --output "$out/$1.png"
  echo "$out/$1.png"
}

shot binaural-standard-100 Model0000Style 1 16
shot binaural-standard-200 Model0000Style 2 16
shot binaural-licensed-100 Model0100Style 1 2
shot binaural-licensed-200 Model0100Style 2 2
INNER
