#!/usr/bin/env bash
# A whole first session the way a player meets it, in one process: the splash, consent, the main
# menu, car selection, race setup into the endless run, the run played to its end, and exit
# back to the main menu; the run's coins are in the save file afterwards.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# The autopilot's runs last minutes (the longest of 50 seeds about 4): the exit comes well after.
"$game" --headless --data-dir "$dir/data" --scene SplashScreen --autopilot --seed 11 --seconds 405 \
  --click AcceptPrivacyBtn@4 --click PlayBtn@8 --click ChoosePlayer@9 \
  --click OnClickEndlessModeButton@10 --click ExitGame@400 \
  --report "$dir/report.json" 2>"$dir/log"
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
report = json.load(open(f"{d}/report.json"))
save = json.load(open(f"{d}/data/SavedGame.json"))
prefs = json.load(open(f"{d}/data/prefs.json"))
log = open(f"{d}/log").read()
assert report["scene"] == "MainMenu", report["scene"]
assert prefs.get("Consent") == 1, prefs
assert save["GameTime"] == 2, save["GameTime"]  # the first run raised the first-play marker
assert save["Coins"] > 5, save["Coins"]  # the run ended and its coins were credited
assert report["log"]["error"] == 0, report["log"]
assert "Save file modification detected" not in log
print("full session: coins", save["Coins"])
PY
