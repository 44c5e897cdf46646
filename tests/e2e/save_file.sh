#!/usr/bin/env bash
# A headless start creates a sealed save file with the defaults; a hand-edited sealed value
# resets the progress, while volume edits and reformatting are accepted.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
save="$dir/SavedGame.json"

"$game" --headless --data-dir "$dir" --seconds 1 --report "$dir/report.json" 2>"$dir/log1"
python3 - "$dir" <<'PY'
import json, re, sys
d = sys.argv[1]
save = json.load(open(f"{d}/SavedGame.json"))
report = json.load(open(f"{d}/report.json"))
assert save["Coins"] == 5 and save["GameTime"] == 1, save
assert re.fullmatch(r"[0-9a-f]{64}", save["hashOfSaveData"]), save["hashOfSaveData"]
assert report["save"]["Coins"] == 5, report
assert report["save"]["path"] == f"{d}/SavedGame.json", report
assert report["frames"] == 60, report
PY

# Volume edit and reformatting (members reordered, other indentation): accepted and kept.
python3 - "$save" <<'PY'
import json, sys
p = sys.argv[1]
s = json.load(open(p))
s["MusicVolume"] = 0.25
items = list(s.items())[::-1]
open(p, "w").write(json.dumps(dict(items), indent=7))
PY
"$game" --headless --data-dir "$dir" --frames 5 2>"$dir/log2"
! grep -q "Save file modification detected" "$dir/log2"
python3 -c "import json,sys; s=json.load(open('$save')); assert s['MusicVolume']==0.25, s"

# A sealed value edited by hand: progress reset with the warning.
python3 - "$save" <<'PY'
import json, sys
p = sys.argv[1]
s = json.load(open(p))
s["Coins"] = 99999
open(p, "w").write(json.dumps(s, indent=2))
PY
"$game" --headless --data-dir "$dir" --frames 5 --report "$dir/report3.json" 2>"$dir/log3"
grep -q "Save file modification detected, Resetting your progress !" "$dir/log3"
python3 -c "import json; r=json.load(open('$dir/report3.json')); assert r['save']['Coins']==5, r; assert r['log']['warning']>=1, r"

# Usage errors exit with 2.
set +e
"$game" --headless --bogus >/dev/null 2>&1; [ $? -eq 2 ] || exit 1
"$game" --headless --seconds -1 >/dev/null 2>&1; [ $? -eq 2 ] || exit 1
"$game" --headless >/dev/null 2>&1; [ $? -eq 2 ] || exit 1
"$game" --headless --frames 1 --scene Nowhere >/dev/null 2>&1; [ $? -eq 2 ] || exit 1
echo "save file end-to-end: ok"
