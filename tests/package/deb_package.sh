#!/usr/bin/env bash
# The Debian package: cpack builds it from the build tree, dpkg installs it into a root folder
# of its own (the machine's packages are left alone), it lists the desktop entry, the icon and
# the metainfo, the installed game runs from its bin folder with the installed assets, and
# purging removes every file it brought.
# Usage: deb_package.sh BUILD_DIR
set -euo pipefail
build="${1:?build folder}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
deb="$(ls "$work"/out/laneshift_*.deb)"
echo "built $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The root holds none of the game's libraries: their presence is the machine's, not the test's.
dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless -i "$deb" \
  >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  exit 1
}
files="$(dpkg --root="$root" -L laneshift)"
for expected in /usr/bin/laneshift /usr/share/applications/com.quelmar.laneshift.desktop \
  /usr/share/icons/hicolor/scalable/apps/com.quelmar.laneshift.svg \
  /usr/share/metainfo/com.quelmar.laneshift.metainfo.xml \
  /usr/share/laneshift/assets/fonts/UI.ttf; do
  grep -qx "$expected" <<<"$files" || {
    echo "dpkg -L laneshift does not list $expected"
    exit 1
  }
done
echo "dpkg -L lists the binary, the desktop entry, the icon, the metainfo and the assets"

# The installed game finds its assets beside its bin folder, with no setting.
env -u LANESHIFT_ASSETS "$root/usr/bin/laneshift" --headless --data-dir "$work/data" \
  --seconds 1 --report "$work/report.json" 2>"$work/run.log"
python3 - "$work/report.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
assert report["frames"] == 60, report["frames"]
assert report["log"]["warning"] == 0 and report["log"]["error"] == 0, report["log"]
PY
echo "the installed game ran a second"
# Debug information is stripped; a sanitized build's game is larger than a player's.
echo "installed: $(du -sk "$root/usr" | cut -f1) KiB"
if file "$root/usr/bin/laneshift" | grep -q "with debug_info"; then
  echo "the installed game keeps its debug information"
  exit 1
fi

dpkg --root="$root" --force-not-root --force-script-chrootless --purge laneshift \
  >"$work/purge.log" 2>&1 || {
  cat "$work/purge.log"
  exit 1
}
# Purging may take the emptied folders too.
left="$( (find "$root/usr" -type f 2>/dev/null || true) | head -n 5)"
[ -z "$left" ] || {
  echo "purge left files: $left"
  exit 1
}
echo "purged: no files left"
