#!/bin/sh
# Installs what the build, the program and the tests need on Debian 12.
# Quick and silent when everything is there already.
set -eu

pakete="g++ make cmake pkg-config qt6-base-dev libgl-dev libbenchmark-dev \
fonts-liberation2 fonts-comic-neue xvfb xauth \
openbox x11-utils xdotool python3 python3-pyatspi at-spi2-core dbus-x11 \
dpkg-dev poppler-utils clang-format"
# A headless Wayland compositor and Qt's Wayland platform for the Wayland test.
pakete_wayland="weston qt6-wayland"
pakete="$pakete $pakete_wayland"

fehlend=""
for p in $pakete; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend="$fehlend $p"
  fi
done

if [ -n "$fehlend" ]; then
  echo "installing:$fehlend"
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  $sudo apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $fehlend
fi
