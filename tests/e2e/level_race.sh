#!/usr/bin/env bash
# A headless level race with the player's car on autopilot: the first level must be finished,
# its reward and the coins picked up on the way must reach the saved balance, and the second
# level must be unlocked.
set -euo pipefail
laneshift="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$laneshift" --headless --data-dir "$data" --scene GamePlay --autopilot --seconds 120 \
  --report - >"$data/report.json"

python3 - "$data" <<'PY'
import json, os, sys

data = sys.argv[1]
report = json.load(open(os.path.join(data, "report.json")))
level, race = report["level"], report["race"]
save = json.load(open(os.path.join(data, "SavedGame.json")))
print("level:", json.dumps(level))
print("race:", json.dumps(race))

assert report["scene"] == "GamePlay", report["scene"]
assert report["log"]["error"] == 0, report["log"]
assert race["state"] == "Finished" and race["finishedPlace"] is not None, race
assert len(race["racers"]) == 4, "the first level races three opponents"
assert level["state"] == "completed", level["state"]
assert level["levelIndex"] == 0 and level["levelReward"] > 0, level
assert level["collectedCoins"] > 0, "no coin was picked up on the way"
# A fresh data folder starts with the default balance of 5 coins.
assert save["Coins"] == 5 + level["levelReward"] + level["collectedCoins"], save["Coins"]
assert level["coins"] == save["Coins"]
assert save["GameTime"] == 2, save["GameTime"]
assert save["LevelDatas"][0]["isUnlocked"] and save["LevelDatas"][1]["isUnlocked"], save["LevelDatas"][:2]
assert not save["LevelDatas"][2]["isUnlocked"]
texts = report["texts"]
assert texts["LevelRewardVal"] == str(level["levelReward"]), texts.get("LevelRewardVal")
assert texts["TotalReward"] == str(level["levelReward"] + level["collectedCoins"]), texts.get("TotalReward")
print("ok: reward", level["levelReward"], "coins", level["collectedCoins"], "balance", save["Coins"])
PY

# The career road into a level: race setup → level selection → play loads "GamePlay" 5 s later,
# with the level the player selected.
menu="$data/menu" && mkdir -p "$menu"
"$laneshift" --headless --data-dir "$menu" --scene MainMenu --seconds 12 --click PlayBtn@0.3 \
  --click ChoosePlayer@0.6 --click CareerModeButton@0.9 --click OnClickCareerModeButton@1.2 \
  --click Level01@1.7 --click OnClickPlay@1.9 --report - >"$menu/report.json"
python3 - "$menu" <<'PY'
import json, os, sys

report = json.load(open(os.path.join(sys.argv[1], "report.json")))
assert report["scene"] == "GamePlay", report["scene"]
assert report["log"]["error"] == 0, report["log"]
assert report["level"]["levelIndex"] == 0, report["level"]
assert report["race"]["state"] in ("Countdown", "Racing"), report["race"]
print("ok: level selection's play starts the level race")
PY
