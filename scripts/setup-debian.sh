#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
# Idempotent: packages already present are left alone.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-multimedia-dev libgl-dev
    zlib1g-dev libdeflate-dev liblzma-dev
    libsword-dev sword-text-web sword-text-kjv sword-text-sparv
    fonts-liberation2 adwaita-icon-theme tango-icon-theme qt6-translations-l10n
    xz-utils xvfb xauth poppler-utils ccache time
    dbus-daemon dbus-session-bus-common imagemagick trayer
    clang clang-format libclang-rt-dev
    dpkg-dev file lintian appstream desktop-file-utils
    libxcb-damage0-dev libxcb-xtest0-dev
    libfluidsynth-dev timgm6mb-soundfont libespeak-ng-dev espeak-ng-data sox
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
