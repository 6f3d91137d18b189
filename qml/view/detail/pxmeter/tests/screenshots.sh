#!/usr/bin/env bash
# Renders the meter tab and the meter window of a PX01, a PX02 and a licensed-edition PX01 at
# 100 % and 200 % into docs/images/meter-*.png, against virtual units under a private X server.
# Build first (tools/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../../../../.."
for run in "PX01 0" "PX02 0" "PX01 1"; do
  set -- $run
  env PX_TEST_MODEL="$1" $([ "$2" != 0 ] && echo PX_TEST_EDITION="$2") \
    QT_QPA_PLATFORM=xcb QML_IMPORT_PATH="$PWD/build/qml" PX_SOURCE_DIR="$PWD" PX_BUILD_BIN="$PWD/build/bin" \
    PX_PLUGIN_DIR="$PWD/build/bin" XDG_DATA_DIRS="$PWD/build/share:/usr/local/share:/usr/share" \
    tools/with-x11.sh build/tests/px-viewtest -input qml/view/detail/pxmeter/tests/shots 2>&1 | grep -E "wrote|FAIL" || true
done
