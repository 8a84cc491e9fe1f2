#!/bin/sh
# Inside xsitzung.py: the program's main window carries the class that its
# desktop entry names (StartupWMClass), by which desktops show the entry's
# name and symbol for the window although the entry is named by the id.
#     fensterklasse.sh QAVO DESKTOP-ENTRY
set -eu
klasse=$(sed -n 's/^StartupWMClass=//p' "$2")
[ -n "$klasse" ] || { echo "no StartupWMClass in $2"; exit 1; }
"$1" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
i=0
while :; do
  id=$(xdotool search --onlyvisible --name '^Qavo - lineare Funktionen$' 2>/dev/null | head -1 || true)
  [ -z "$id" ] || break
  i=$((i + 1))
  [ $i -lt 400 ] || { echo "no main window"; exit 1; }
  sleep 0.05
done
ist=$(xprop -id "$id" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = ".*", "\(.*\)"$/\1/p')
echo "window class: $ist; StartupWMClass: $klasse"
[ "$ist" = "$klasse" ]
