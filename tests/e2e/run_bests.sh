#!/usr/bin/env bash
# The best distance of the endless run lives in Bests.json beside the save file. Runs that end
# on their own (the car never steers) in one data folder: the first ends with NEW BEST and
# writes the file; the same run again does not beat it and shows the kept best; a damaged bests
# file costs one warning, is kept aside and the run still ends with a best. The save file keeps
# its seal throughout.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # data folder, report
  "$game" --headless --data-dir "$1" --scene Endless --seed 3 --seconds 90 --report "$2" \
    2>"$2.log"
}

run "$work/data" "$work/first.json"
run "$work/data" "$work/second.json"
mkdir -p "$work/damaged"
printf '{"endlessDistance": ' >"$work/damaged/Bests.json"
run "$work/damaged" "$work/damaged.json"

python3 - "$work" <<'PY'
import json, os, sys
work = sys.argv[1]
first, second, damaged = (json.load(open(f"{work}/{n}.json")) for n in ("first", "second", "damaged"))
for name, r in (("first", first), ("second", second), ("damaged", damaged)):
    assert r["runEnd"]["cause"] in ("time", "hits"), (name, r["runEnd"])
    assert r["log"]["error"] == 0, (name, r["log"])
    print(name, json.dumps(r["runEnd"]), r["texts"].get("RunEndCauseText"))

end = first["runEnd"]
assert end["newBest"] and end["distance"] > 0, end
assert first["texts"]["NewBestText"] == "NEW BEST", first["texts"]
assert first["texts"]["runDistanceText"] == first["texts"]["bestDistanceText"]
assert first["texts"]["RunEndCauseText"] in ("OUT OF TIME", "TOO MANY CRASHES")
bests = json.load(open(f"{work}/data/Bests.json"))
assert abs(bests["endlessDistance"] - end["distance"]) < 0.01, (bests, end)

# The same seed drives the same run: equal is not better.
assert not second["runEnd"]["newBest"], second["runEnd"]
assert "NewBestText" not in second["texts"], second["texts"]
assert second["runEnd"]["bestDistance"] == end["distance"], second["runEnd"]

assert damaged["log"]["warning"] == first["log"]["warning"] + 1, (damaged["log"], first["log"])
assert os.path.exists(f"{work}/damaged/Bests.json.damaged-1")
assert damaged["runEnd"]["newBest"], damaged["runEnd"]

# A sealed save that had been changed would cost the second start a warning and its progress.
assert second["log"]["warning"] == first["log"]["warning"], (second["log"], first["log"])
save = json.load(open(f"{work}/data/SavedGame.json"))
assert "endlessDistance" not in json.dumps(save), "the save file holds no bests"
print("ok: best", end["distance"], "m kept in Bests.json")
PY
