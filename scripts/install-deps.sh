#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and
# any named as arguments. Does nothing when they are all present already.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-qpa-plugins libgl-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-dialogs qml6-module-qtquick-layouts qml6-module-qtquick-window
    qml6-module-qt-labs-folderlistmodel qml6-module-qtcore
    qml6-module-qttest
    qt6-gtk-platformtheme
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-wqy-microhei
    ffmpeg
    xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core
    binutils-mingw-w64-x86-64 desktop-file-utils appstream python3 python3-xlib
    dbus-daemon dbus-bin dunst weston qt6-wayland
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
