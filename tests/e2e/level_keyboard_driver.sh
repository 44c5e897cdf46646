#!/usr/bin/env bash
# A player on the keyboard finishes level 1: the arrow keys' controls held and let go at fixed
# times, nothing steering for them. The drive brakes to 60-75 km/h before each bend and holds
# the key through it, with short presses to keep to the middle of the straights. With the key
# steering's build-up, speed-sensitive lock and assist turned off in a copy of the assets (the
# wheels at once on full lock, as keys used to steer), the same drive does not finish.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source_assets="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"

# Seconds from the start of the scene; the countdown's GO comes at 7 s and the drive sets off
# 0.4 s later, steering after the field from the front of the grid as it passes.
drive=(
  RIGHT@8.2-8.6 ACCELERATE@7.4-12.4 LEFT@9.0-9.6 RIGHT@9.8-10.2
  LEFT@10.4-10.8 RIGHT@11.6-11.8 BRAKE@12.4-12.8 ACCELERATE@12.8-13.0
  BRAKE@13.0-13.6 LEFT@13.6-17.0 ACCELERATE@17.0-17.4 RIGHT@17.0-17.6
  LEFT@17.6-21.2 ACCELERATE@18.2-21.0 RIGHT@21.2-21.8 ACCELERATE@21.2-23.6
  LEFT@22.0-22.8 RIGHT@23.0-23.4 LEFT@23.6-23.8 BRAKE@23.6-24.4
  ACCELERATE@24.4-24.6 BRAKE@24.6-24.8 LEFT@24.8-26.4 RIGHT@26.4-27.0
  ACCELERATE@26.4-28.8 LEFT@27.2-27.8 RIGHT@28.0-28.2 BRAKE@28.8-29.6
  RIGHT@29.0-29.2 ACCELERATE@29.6-29.8 BRAKE@29.8-30.2 LEFT@30.2-31.6
  ACCELERATE@31.6-31.8 RIGHT@31.6-32.2 ACCELERATE@32.0-32.2 LEFT@32.2-35.6
  ACCELERATE@32.8-33.0 ACCELERATE@33.8-34.0 ACCELERATE@34.8-35.0 RIGHT@35.6-36.2
  ACCELERATE@35.6-39.6 LEFT@36.4-37.2 RIGHT@37.4-37.8 LEFT@38.2-38.4
  LEFT@38.8-39.0 BRAKE@39.6-41.0 ACCELERATE@41.0-41.2 LEFT@41.2-45.0
  ACCELERATE@42.6-42.8 ACCELERATE@43.2-43.4 ACCELERATE@44.6-44.8 ACCELERATE@45.0-45.2
  RIGHT@45.0-45.4 LEFT@45.4-48.4 ACCELERATE@47.8-48.0 RIGHT@48.4-49.0
  ACCELERATE@48.4-50.8 LEFT@49.2-50.0 RIGHT@50.2-50.6 BRAKE@50.8-51.8
  LEFT@51.2-51.4 LEFT@51.8-53.4 RIGHT@53.4-54.0 ACCELERATE@53.4-56.0
  LEFT@54.2-54.8 RIGHT@55.0-55.4 LEFT@55.6-56.2 BRAKE@56.0-57.2
  RIGHT@56.4-56.8 LEFT@57.0-57.2 LEFT@57.4-58.8 ACCELERATE@58.8-59.2
  RIGHT@58.8-59.4 LEFT@59.4-62.0 RIGHT@62.0-62.8 ACCELERATE@62.0-64.4
  LEFT@62.8-64.0 RIGHT@64.2-64.4
)
holds=()
for hold in "${drive[@]}"; do holds+=(--hold "$hold"); done

race() {  # name, assets
  mkdir -p "$work/$1"
  "$game" --headless --assets "$2" --data-dir "$work/$1" --scene GamePlay --seconds 75 \
    "${holds[@]}" --report "$work/$1.json" 2>"$work/$1.log"
}

cp -r "$source_assets" "$work/direct-assets"
python3 - "$work/direct-assets/catalogue/cars.json" <<'PY'
import json, sys
path = sys.argv[1]
cars = json.load(open(path))
for car in cars["cars"]:
    car["race"].update(keySteerRise=0, keySteerRelease=0, keyYawRate=720, keyLateralGrip=50,
                       assistFullKmh=0, assistNoneKmh=1)
json.dump(cars, open(path, "w"), indent=2)
PY

race shipped "$source_assets"
race direct "$work/direct-assets"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def report(name):
    r = json.load(open(f"{work}/{name}.json"))
    assert r["scene"] == "GamePlay", r["scene"]
    assert r["log"]["error"] == 0 and r["log"]["warning"] == 0, r["log"]
    assert r["level"]["levelIndex"] == 0 and r["level"]["car"] == 0, r["level"]
    return r

shipped = report("shipped")
player = shipped["race"]["racers"][0]
print("keyboard drive:", json.dumps(player), "race time", shipped["race"]["time"])
assert player["name"] == "Player", player
assert player["finished"] and player["lapsCompleted"] == 2, player
assert player["putBacks"] == 0, "the car never left the track"
assert shipped["level"]["state"] == "completed", shipped["level"]
assert shipped["level"]["health"] == 3, "the drive takes no damage"

direct = report("direct")["race"]["racers"][0]
print("same drive, keys on full lock at once:", json.dumps(direct))
assert not direct["finished"], direct
print("ok: the keyboard drive finishes level 1")
PY
