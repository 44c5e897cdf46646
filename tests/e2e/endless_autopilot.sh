#!/usr/bin/env bash
# A headless endless run driven by the autopilot: it must finish with a report, and once the
# run has ended (by hits or by time) the coins it earned must be in the saved balance.
set -euo pipefail
laneshift="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

"$laneshift" --headless --data-dir "$data" --scene Endless --autopilot --seconds 120 \
  --report - >"$data/report.json"

python3 - "$data" <<'PY'
import json, os, sys

data = sys.argv[1]
report = json.load(open(os.path.join(data, "report.json")))
run = report["endless"]
save = json.load(open(os.path.join(data, "SavedGame.json")))
print("endless:", json.dumps(run))
print("traffic:", json.dumps(report.get("traffic")))

assert report["scene"] == "Endless", report["scene"]
assert report["log"]["error"] == 0, report["log"]
assert run["distance"] > 300, "the car did not get going"
assert run["coinsEarned"] >= 0
# A fresh data folder starts with the default balance of 5 coins; the run's coins join it when
# the run ends, by hits or by time.
if run["runEnded"]:
    assert run["state"] == "END"
    assert save["Coins"] == 5 + run["coinsEarned"], (save["Coins"], run["coinsEarned"])
else:
    assert run["state"] in ("PLAYING", "PAUSED")
    assert save["Coins"] == 5, save["Coins"]
assert run["balance"] == save["Coins"]
print("ok: ended", run["runEnded"], "earned", run["coinsEarned"], "balance", save["Coins"])
PY
