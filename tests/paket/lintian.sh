#!/bin/sh
# Builds the Debian package from a build folder as the README says and runs
# Debian's package checker over it: an error or a warning fails; the
# informational tags are shown for the record.
#     lintian.sh BUILD
set -eu
bau="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cpack -G DEB --config "$bau/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; exit 1; }
paket=$(ls "$tmp"/qavo_*.deb)
echo "package: $(basename "$paket")"
rc=0
lintian --fail-on error,warning --display-info "$paket" >"$tmp/lintian.log" 2>&1 || rc=$?
# Root is what CI runs as; lintian only remarks on it.
grep -v '^running with root privileges' "$tmp/lintian.log" || true
if [ "$rc" -ne 0 ]; then
  echo "lintian: errors or warnings (exit $rc)"
  exit 1
fi
echo "lintian: no errors, no warnings"
