#!/usr/bin/env bash
# A level race drives every car with its race block in cars.json. With the accelerator held down
# the straight after the countdown, the player's first car settles at its race block's top speed
# (50 or 80 km/h), while the shipped tuning is still gaining speed past both. With the player's
# car left on the grid, the first level's first opponent cut to 30 km/h has not finished a lap
# when the other two have, while with the shipped tuning all three have.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source_assets="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"

race_with() {  # name, top speed (empty: as shipped), "cars" or "opponents", game arguments...
  local assets="$work/$1/assets"
  mkdir -p "$work/$1/data"
  cp -r "$source_assets" "$assets"
  if [[ -n "$2" ]]; then
    python3 - "$assets/catalogue/cars.json" "$2" "$3" <<'PY'
import json, sys
path, top, list_key = sys.argv[1], float(sys.argv[2]), sys.argv[3]
cars = json.load(open(path))
cars[list_key][0]["race"]["topSpeedKmh"] = top
json.dump(cars, open(path, "w"), indent=2)
PY
  fi
  "$game" --headless --assets "$assets" --data-dir "$work/$1/data" --scene GamePlay "${@:4}" \
    --report "$work/$1.json" 2>"$work/$1.log"
}

race_with slow 50 cars --seconds 12 --hold ACCELERATE@0-12
race_with quick 80 cars --seconds 12 --hold ACCELERATE@0-12
race_with shipped "" cars --seconds 12 --hold ACCELERATE@0-12
race_with slow-opponent 30 opponents --seconds 75
race_with shipped-opponents "" opponents --seconds 75

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def report(name):
    report = json.load(open(f"{work}/{name}.json"))
    assert report["log"]["warning"] == 0 and report["log"]["error"] == 0, report["log"]
    return report

def speed(name):
    r = report(name)
    assert r["race"]["state"] == "Racing", r["race"]
    assert r["level"]["car"] == 0, r["level"]
    return r["level"]["playerSpeedKmh"]

def opponent_laps(name):
    racers = report(name)["race"]["racers"]
    assert len(racers) == 4, racers
    return [r["lapsCompleted"] for r in racers[1:]]

slow, quick, shipped = speed("slow"), speed("quick"), speed("shipped")
print("km/h after 12 s:", {"50": slow, "80": quick, "shipped": shipped})
assert 49 <= slow <= 50.5, slow
assert 79 <= quick <= 80.5, quick
assert shipped > 90, shipped

slow_first, shipped_all = opponent_laps("slow-opponent"), opponent_laps("shipped-opponents")
print("opponents' laps after 75 s:", {"first at 30 km/h": slow_first, "shipped": shipped_all})
assert all(laps >= 1 for laps in shipped_all), shipped_all
assert slow_first[0] == 0 and all(laps >= 1 for laps in slow_first[1:]), slow_first
print("ok")
PY
