#!/bin/sh
# Builds the Debian package, installs it into a clean Debian 12 root made by
# debootstrap (or the empty-enough root given as $1), starts the program
# there by its desktop entry's Exec line on a desktop of its own, and checks
# that the main window and the information box come up. Needs root and the
# Debian mirror; takes some minutes.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap
wurzel="${1:-build/paketprobe-root}"

cmake -S . -B build/paket -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQAVO_BENCH=OFF >/dev/null
cmake --build build/paket -j"$(nproc)"
(cd build/paket && cpack -G DEB >/dev/null)
paket=$(ls build/paket/qavo_*_amd64.deb)
echo "package: $paket"
dpkg-deb -f "$paket" Depends

[ -x "$wurzel/bin/sh" ] || debootstrap --variant=minbase bookworm "$wurzel"
cp /etc/resolv.conf "$wurzel/etc/resolv.conf"
cp "$paket" "$wurzel/tmp/qavo.deb"
chroot "$wurzel" sh -c 'apt-get update -q >/dev/null &&
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/qavo.deb >/dev/null'

cat > build/paketprobe-start.sh <<'EOS'
#!/bin/sh
# Inside xsitzung.py: start by the Exec line, wait for both windows.
set -eu
wurzel="$1"
befehl=$(chroot "$wurzel" sh -c 'grep "^Exec=" /usr/share/applications/io.github.qavo.Qavo.desktop | cut -d= -f2-')
echo "Exec line: $befehl"
mkdir -p -m 700 "$wurzel/run/qavo"
chroot "$wurzel" env -i DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/run/qavo PATH=/usr/bin:/bin sh -c "exec $befehl" &
pid=$!
for fenster in "Info zum Programm" "Qavo - lineare Funktionen"; do
  i=0
  until xdotool search --onlyvisible --name "$fenster" >/dev/null 2>&1; do
    i=$((i + 1)); [ $i -lt 400 ] || { echo "no window: $fenster"; kill $pid; exit 1; }
    sleep 0.05
  done
  id=$(xdotool search --onlyvisible --name "$fenster" | head -1)
  echo "$fenster: $(xwininfo -id "$id" | grep -E 'Absolute|Width|Height' | tr -s ' ' | tr '\n' ' ')" \
       "$(xprop -id "$id" _NET_FRAME_EXTENTS)"
done
kill $pid
wait $pid 2>/dev/null || true
echo "started from the desktop entry: ok"
EOS
python3_=$(command -v /usr/bin/python3)
"$python3_" tests/desktop/xsitzung.py --schirm 1280x1024 -- sh build/paketprobe-start.sh "$wurzel"
