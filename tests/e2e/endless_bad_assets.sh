#!/usr/bin/env bash
# The endless run with damaged tuning and catalogue files: it still plays on its defaults, says
# once per replaced value what it fell back on, and clamps a starting lane outside the road.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source_assets="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"

run_with() {  # name, run.json text, cars.json text
  local assets="$work/$1/assets"
  mkdir -p "$work/$1/data"
  cp -r "$source_assets" "$assets"
  printf '%s' "$2" >"$assets/endless/run.json"
  printf '%s' "$3" >"$assets/catalogue/cars.json"
  "$game" --headless --assets "$assets" --data-dir "$work/$1/data" --scene Endless --autopilot \
    --seconds 6 --report "$work/$1/report.json" 2>"$work/$1/log"
}

run_with broken '{ "lanes": [ -3.5, ' '[1, 2, 3]'
run_with wrong '{"lanes": [-3.5, 0, 3.5], "startLane": 9, "allowedHits": "many"}' \
  '{"cars": [{"name": "Solo", "topSpeed": 300, "boostTopSpeed": 390, "color": "red"},
             {"name": "Duo", "topSpeed": 300, "boostTopSpeed": 390}]}'
run_with huge '{"lanes": [-2, 0, 2e38, 4e38], "startGameplayTime": 1e300}' '[1]'

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def load(name):
    report = json.load(open(f"{work}/{name}/report.json"))
    log = open(f"{work}/{name}/log").read()
    assert report["scene"] == "Endless", report["scene"]
    assert report["log"]["error"] == 0, report["log"]
    assert report["endless"]["distance"] > 100, report["endless"]
    return report, log

report, log = load("broken")
assert "Endless settings:" in log and "using defaults" in log, log
assert "catalogue/cars.json has no \"cars\" list; using the built-in cars" in log, log
assert report["endless"]["hitsLeft"] <= 3

report, log = load("wrong")
assert "'allowedHits' is not a number" in log, log
assert "catalogue/cars.json: cars[0].color is not three numbers from 0 to 1; using" in log, log
assert "starting lane 9 is outside the 3 lanes; using lane 2" in log, log

# Numbers too large for the game's floats are refused whole, never turned into infinities.
report, log = load("huge")
assert "'lanes' holds a lane further than 1000 m" in log, log
assert "'startGameplayTime' is out of range" in log, log
print("ok")
PY
