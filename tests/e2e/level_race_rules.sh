#!/usr/bin/env bash
# A career level races with its own laps, opponents, race type and difficulty from the level
# catalogue, whatever the race setup screen stored before: the first level is 2 laps against 3
# opponents from the menu (menu → career → Level01 → RACE) and when the level scene is started
# directly afterwards. A free ride races its track's stored settings.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/career" "$work/free"

"$game" --headless --data-dir "$work/career" --scene MainMenu --seconds 10 --click PlayBtn@0.3 \
  --click ChoosePlayer@0.6 --click CareerModeButton@0.9 --click OnClickCareerModeButton@1.2 \
  --click Level01@1.7 --click OnClickPlay@1.9 --report "$work/career.json" 2>/dev/null
# The race setup screen has stored its defaults (1 lap, 1 opponent) in this data folder.
"$game" --headless --data-dir "$work/career" --scene GamePlay --seconds 3 \
  --report "$work/direct.json" 2>/dev/null
"$game" --headless --data-dir "$work/free" --scene MainMenu --seconds 10 --click PlayBtn@0.3 \
  --click ChoosePlayer@0.6 --click FreeModeButton@0.9 --click PlayButton@1.2 \
  --report "$work/free.json" 2>/dev/null

python3 - "$work" "${LANESHIFT_ASSETS:-$(dirname "$game")/assets}" <<'PY'
import json, sys
work, assets = sys.argv[1], sys.argv[2]
levels = json.load(open(f"{assets}/catalogue/levels.json"))["levels"]
tracks = json.load(open(f"{assets}/catalogue/tracks.json"))["tracks"]
prefs = json.load(open(f"{work}/career/prefs.json"))
assert prefs["Laps"] == 1 and prefs["Opponents"] == 1, prefs

for name in ("career", "direct"):
    report = json.load(open(f"{work}/{name}.json"))
    race = report["race"]
    print(name, {k: race[k] for k in ("laps", "raceType", "aiDifficulty")}, len(race["racers"]), "racers")
    assert report["scene"] == "GamePlay" and report["log"]["error"] == 0, report["log"]
    assert report["level"]["levelIndex"] == 0, report["level"]
    assert race["laps"] == 2 and levels[0]["laps"] == 2, race
    assert len(race["racers"]) == 4 == levels[0]["opponents"] + 1, race["racers"]
    assert race["raceType"] == levels[0]["raceType"] == "Circuit", race
    assert race["aiDifficulty"] == levels[0]["aiDifficulty"] == "Easy", race

free = json.load(open(f"{work}/free.json"))["race"]
print("free", free["laps"], "laps,", len(free["racers"]), "racers")
assert free["laps"] == tracks[0]["laps"], free
assert len(free["racers"]) == tracks[0]["aiCount"] + 1, free["racers"]
print("ok: career and direct starts race the level's rules; free ride the track's")
PY
