#!/usr/bin/env bash
# Headless menu flows driven by --click: the road from the main menu into the endless run, a car
# bought with coins, a car unlocked by three rewarded videos, and settings kept across restarts.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
assets="${LANESHIFT_ASSETS:?LANESHIFT_ASSETS names the built assets folder}"

run() {  # run <data dir> <report> <seconds> [args...]
  local dir="$1" report="$2" seconds="$3"
  shift 3
  "$game" --headless --data-dir "$dir" --assets "$assets" --scene MainMenu --seconds "$seconds" \
    --report "$report" --verbose "$@" 2>>"$dir/log"
}

# 1. A fresh data folder: main menu → car selection → race setup → endless run.
d="$work/flow" && mkdir -p "$d"
run "$d" "$d/report.json" 4 --click PlayBtn@0.5 --click ChoosePlayer@1.0 \
  --click OnClickEndlessModeButton@1.5
python3 - "$d/report.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["scene"] == "Endless", r["scene"]
assert r["log"]["error"] == 0, r["log"]
PY
! grep -q "no button named" "$d/log"

# 2. A car bought with coins: a sealed save with 5000 coins, then the second car (4500 coins).
d="$work/coins" && mkdir -p "$d"
run "$d" "$d/r0.json" 0.5
python3 - "$d/SavedGame.json" <<'PY'
import hashlib, json, sys
path = sys.argv[1]
def seal(record):
    copy = dict(record, MusicVolume=1.0, CurrentIconAdNumber=0, hashOfSaveData="")
    text = json.dumps(copy, indent=2, ensure_ascii=False)
    return hashlib.sha256(text.encode("utf-8")).hexdigest()
record = json.load(open(path))
assert seal(record) == record["hashOfSaveData"], "the seal is not reproduced"
record["Coins"] = 5000
record["hashOfSaveData"] = seal(record)
open(path, "w").write(json.dumps(record, indent=2))
PY
run "$d" "$d/report.json" 3 --click PlayBtn@0.5 --click NextPlayer@0.8 \
  --click PurchasePlayerButton@1.1 --click VirtualButton@1.5 --click ChoosePlayer@2.0
python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
save = json.load(open(f"{d}/SavedGame.json"))
report = json.load(open(f"{d}/report.json"))
assert save["PlayersData"][1]["isUnlocked"] is True, save["PlayersData"]
assert save["Coins"] == 500, save["Coins"]
assert report["menu"]["panel"] == "ModeSelection", report["menu"]
assert report["menu"]["LastSelectedPlayer"] == 1, report["menu"]
PY
! grep -q "Save file modification detected" "$d/log"

# 3. Three rewarded videos unlock the second car; the networks fill at once.
d="$work/videos" && mkdir -p "$d"
cp -r "$assets" "$d/assets"
python3 - "$d/assets/resources/AdNetworks" <<'PY'
import json, sys
for name in ("AdMob", "Helio"):
    path = f"{sys.argv[1]}/{name}.json"
    s = json.load(open(path))
    s.update(initializationDelay=0.1, loadLatency=0.1, fillRate=1.0, rewardedSeconds=1,
             autoCloseHeadless=True)
    open(path, "w").write(json.dumps(s))
PY
assets="$d/assets"
clicks=(--click PlayBtn@0.5 --click NextPlayer@0.8)
# One video per opening of the purchase window; each closes it again.
for t in 3 8 13; do
  clicks+=(--click "PurchasePlayerButton@$t" --click "VideoButton@$t.5")
done
run "$d" "$d/report.json" 20 "${clicks[@]}"
python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
car = json.load(open(f"{d}/SavedGame.json"))["PlayersData"][1]
assert car == {"isUnlocked": True, "watchedVideo": 3}, car
PY
assets="${LANESHIFT_ASSETS}"

# 4. Settings: the sliders move, are saved and come back after a restart.
d="$work/settings" && mkdir -p "$d"
run "$d" "$d/r1.json" 3 --click SettingsBtn@0.5 --click SoundDownBtn@0.8 \
  --click SoundDownBtn@1.0 --click SoundDownBtn@1.2 --click MusicDownBtn@1.4 \
  --click MusicDownBtn@1.6 --click SaveSettings@2.0
python3 - "$d/SavedGame.json" 0.7 0.8 <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert abs(s["GameVolume"] - float(sys.argv[2])) < 1e-3, s["GameVolume"]
assert abs(s["MusicVolume"] - float(sys.argv[3])) < 1e-3, s["MusicVolume"]
PY
# After the restart the sliders start from the saved values, so one step up lands on 0.8 / 0.9.
run "$d" "$d/r2.json" 2 --click SettingsBtn@0.5 --click SoundUpBtn@0.8 --click MusicUpBtn@1.0 \
  --click SaveSettings@1.4
python3 - "$d/SavedGame.json" 0.8 0.9 <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert abs(s["GameVolume"] - float(sys.argv[2])) < 1e-3, s["GameVolume"]
assert abs(s["MusicVolume"] - float(sys.argv[3])) < 1e-3, s["MusicVolume"]
PY
# 5. Career: race setup → level selection. A locked level ignores the tap, the unlocked one is
# selected, back (before play's 5 s wait is over) returns to the setup.
d="$work/career" && mkdir -p "$d"
run "$d" "$d/report.json" 3 --click PlayBtn@0.3 --click ChoosePlayer@0.6 \
  --click CareerModeButton@0.9 --click OnClickCareerModeButton@1.2 --click Level02@1.5 \
  --click Level01@1.7 --click OnClickPlay@1.9 --click OnClickBack@2.2
python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
save = json.load(open(f"{d}/SavedGame.json"))
report = json.load(open(f"{d}/report.json"))
levels = save["LevelDatas"]
assert levels[0]["isUnlocked"] and not any(l["isUnlocked"] for l in levels[1:]), levels
assert report["menu"]["panel"] == "ModeSelection", report["menu"]
assert report["menu"]["gameMode"] == "Career", report["menu"]
assert report["log"]["error"] == 0, report["log"]
PY
! grep -q "staying in the menu" "$d/log"
! grep -q "no button named" "$d/log"

echo "menu flows end-to-end: ok"
