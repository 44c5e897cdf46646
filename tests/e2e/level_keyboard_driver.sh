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
# 2 s later, behind the field.
drive=(
  RIGHT@9.0-9.6 ACCELERATE@9.0-13.2 LEFT@9.8-10.4 RIGHT@10.6-11.0
  LEFT@11.2-11.6 RIGHT@12.4-12.6 BRAKE@13.2-13.6 ACCELERATE@13.6-13.8
  BRAKE@13.8-14.4 LEFT@14.4-17.8 ACCELERATE@17.8-18.2 RIGHT@17.8-18.4
  LEFT@18.4-22.0 ACCELERATE@19.0-21.8 RIGHT@22.0-22.6 ACCELERATE@22.0-24.4
  LEFT@22.8-23.6 RIGHT@23.8-24.2 LEFT@24.4-24.6 BRAKE@24.4-25.2
  ACCELERATE@25.2-25.4 BRAKE@25.4-25.6 LEFT@25.6-27.2 RIGHT@27.2-27.8
  ACCELERATE@27.2-29.6 LEFT@28.0-28.6 RIGHT@28.8-29.0 BRAKE@29.6-30.4
  RIGHT@29.8-30.0 ACCELERATE@30.4-30.6 BRAKE@30.6-31.0 LEFT@31.0-32.4
  ACCELERATE@32.4-32.6 RIGHT@32.4-33.0 ACCELERATE@32.8-33.0 LEFT@33.0-36.4
  ACCELERATE@33.6-33.8 ACCELERATE@34.6-34.8 ACCELERATE@35.6-35.8 RIGHT@36.4-37.0
  ACCELERATE@36.4-40.4 LEFT@37.2-38.0 RIGHT@38.2-38.6 LEFT@39.0-39.2
  LEFT@39.6-39.8 BRAKE@40.4-41.8 ACCELERATE@41.8-42.0 LEFT@42.0-45.8
  ACCELERATE@43.4-43.6 ACCELERATE@44.0-44.2 ACCELERATE@45.4-45.6 ACCELERATE@45.8-46.0
  RIGHT@45.8-46.2 LEFT@46.2-49.2 ACCELERATE@48.6-48.8 RIGHT@49.2-49.8
  ACCELERATE@49.2-51.6 LEFT@50.0-50.8 RIGHT@51.0-51.4 BRAKE@51.6-52.6
  LEFT@52.0-52.2 LEFT@52.6-54.2 RIGHT@54.2-54.8 ACCELERATE@54.2-56.8
  LEFT@55.0-55.6 RIGHT@55.8-56.2 LEFT@56.4-57.0 BRAKE@56.8-58.0
  RIGHT@57.2-57.6 LEFT@57.8-58.0 LEFT@58.2-59.6 ACCELERATE@59.6-60.0
  RIGHT@59.6-60.2 LEFT@60.2-62.8 RIGHT@62.8-63.6 ACCELERATE@62.8-65.2
  LEFT@63.6-64.8 RIGHT@65.0-65.2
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
