#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the controller needs.
# Idempotent: skips what is installed, runs apt-get update once when something is missing.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache pkg-config git python3
  clang llvm libclang-rt-14-dev libbenchmark-dev
  # Qt 6 development
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-websockets-dev
  qt6-quick3d-dev qt6-quick3d-dev-tools qt6-shadertools-dev qt6-svg-dev
  libgl-dev libvulkan-dev
  # libraries: CRC-32 of settings blocks
  zlib1g-dev
  # Qt 6 run time: platform plug-ins, image formats and QML modules
  qt6-qpa-plugins qt6-image-formats-plugins libqt6svg6 qml-qt6
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtcore
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qttest qml6-module-qtwebsockets
  qml6-module-quick3d qml6-module-quick3d-helpers
  qml6-module-qt-labs-settings qml6-module-qt-labs-platform qml6-module-qt-labs-folderlistmodel
  # the interface fonts (used from the installed collections at run time)
  fonts-noto-cjk
  # icon glyphs taken into the resources at build time (the artwork's glyph icons)
  fonts-materialdesignicons-webfont
  # the desktop entry, software-centre data and Debian package checks
  desktop-file-utils appstream lintian dpkg-dev
  # X server, software GL and window tools for the tests that need real windows
  xvfb xauth libgl1-mesa-dri openbox xdotool wmctrl x11-utils x11-xserver-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
