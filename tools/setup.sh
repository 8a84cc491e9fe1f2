#!/bin/sh
# Installs what the build, the program and the tests need on Debian 12.
# Quick and silent when everything is there already.
set -eu

pakete="g++ make cmake ninja-build mold pkg-config qt6-base-dev qt6-translations-l10n libgl-dev libbenchmark-dev \
fonts-liberation2 fonts-comic-neue xvfb xauth \
openbox x11-utils xdotool python3 python3-pyatspi at-spi2-core dbus-x11 \
dpkg-dev poppler-utils clang-format"
# A headless Wayland compositor and Qt's Wayland platform for the Wayland test.
pakete_wayland="weston qt6-wayland"
# Printing through a print server of the tests' own, and the package's
# metadata and checker.
pakete_druck="cups libcups2-dev appstream desktop-file-utils lintian locales"
pakete="$pakete $pakete_wayland $pakete_druck"
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi

fehlend=""
for p in $pakete; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend="$fehlend $p"
  fi
done

if [ -n "$fehlend" ]; then
  echo "installing:$fehlend"
  $sudo apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $fehlend
fi

# The printing test runs on a German system, which prints the German date.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "generating the locale de_DE.UTF-8"
  $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen
fi
