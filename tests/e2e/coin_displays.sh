#!/usr/bin/env bash
# Coin displays follow the balance, headless: a coin pack bought in the store shows on the main
# menu's coin text as the saved balance within 2 s (and the message dialog says what was
# bought); during an endless run the HUD shows the run's coins as they are collected.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
assets="${LANESHIFT_ASSETS:?LANESHIFT_ASSETS names the built assets folder}"

# 1. Store → pile of coins → the store's Buy at 1.5 s; the report 2 s later.
d="$work/pack" && mkdir -p "$d"
"$game" --headless --data-dir "$d" --assets "$assets" --scene MainMenu --seconds 3.5 \
  --report "$d/report.json" --click StoreBtn@0.5 --click BuyCoins5000@1.0 \
  --click StoreBuyBtn@1.5 2>"$d/log"
python3 - "$d" <<'PY'
import json, sys
d = sys.argv[1]
report = json.load(open(f"{d}/report.json"))
save = json.load(open(f"{d}/SavedGame.json"))
texts = report["texts"]
assert save["Coins"] == 5005, save["Coins"]
assert texts["MainMenuCoins"] == str(save["Coins"]), (texts["MainMenuCoins"], save["Coins"])
assert "5000 coins" in texts.get("MessageText", ""), texts.get("MessageText")
assert report["log"]["error"] == 0, report["log"]
PY
! grep -q "no button named" "$d/log"

# Half a second after the purchase the text is on its way, neither the old nor the new balance.
mkdir -p "$d/again"
"$game" --headless --data-dir "$d/again" --assets "$assets" --scene MainMenu --seconds 2.0 \
  --report "$d/half.json" --click StoreBtn@0.5 --click BuyCoins5000@1.0 \
  --click StoreBuyBtn@1.5 2>>"$d/log"
python3 - "$d/half.json" <<'PY'
import json, sys
shown = int(json.load(open(sys.argv[1]))["texts"]["MainMenuCoins"])
assert 5 < shown < 5005, shown
PY

# 2. An endless run: the HUD's "+N" is the run's coin count the whole way.
d="$work/run" && mkdir -p "$d"
"$game" --headless --data-dir "$d" --assets "$assets" --scene Endless --autopilot --seconds 12 \
  --report "$d/report.json" 2>"$d/log"
python3 - "$d/report.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
run, texts = report["endless"], report["texts"]
assert texts["runCoinsHudText"] == f"+{run['coinsEarned']}", (texts["runCoinsHudText"], run)
assert run["coinsEarned"] > 0, run
assert texts["totalCoinsText"] == "5", texts["totalCoinsText"]
PY
echo "coin displays end-to-end: ok"
