#!/usr/bin/env bash
# A level race drives the player's car with its race block in cars.json: with the accelerator
# held down the straight after the countdown, the first car settles at the race block's top
# speed (50 or 80 km/h), while the shipped tuning is still gaining speed past both.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source_assets="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"

race_with() {  # name, top speed of car 0's race block (empty: as shipped)
  local assets="$work/$1/assets"
  mkdir -p "$work/$1/data"
  cp -r "$source_assets" "$assets"
  if [[ -n "$2" ]]; then
    python3 - "$assets/catalogue/cars.json" "$2" <<'PY'
import json, sys
path, top = sys.argv[1], float(sys.argv[2])
cars = json.load(open(path))
cars["cars"][0]["race"]["topSpeedKmh"] = top
json.dump(cars, open(path, "w"), indent=2)
PY
  fi
  "$game" --headless --assets "$assets" --data-dir "$work/$1/data" --scene GamePlay \
    --seconds 12 --hold ACCELERATE@0-12 --report "$work/$1.json" 2>"$work/$1.log"
}

race_with slow 50
race_with quick 80
race_with shipped ""

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def speed(name):
    report = json.load(open(f"{work}/{name}.json"))
    assert report["log"]["warning"] == 0 and report["log"]["error"] == 0, report["log"]
    assert report["race"]["state"] == "Racing", report["race"]
    assert report["level"]["car"] == 0, report["level"]
    return report["level"]["playerSpeedKmh"]

slow, quick, shipped = speed("slow"), speed("quick"), speed("shipped")
print("km/h after 12 s:", {"50": slow, "80": quick, "shipped": shipped})
assert 49 <= slow <= 50.5, slow
assert 79 <= quick <= 80.5, quick
assert shipped > 90, shipped
print("ok")
PY
