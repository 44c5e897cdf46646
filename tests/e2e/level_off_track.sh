#!/usr/bin/env bash
# Level races keep every car on or near the track. Holding only the accelerator for 40 s, no
# steering, the player's car meets the barriers and, when it tumbles or leaves the track, is put
# back on the road; with the autopilot every racer, opponents included, finishes the first
# level, whatever the seed. Each run has a fresh data folder.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/hold"
"$game" --headless --data-dir "$work/hold" --scene GamePlay --seconds 40 \
  --hold ACCELERATE@0-40 --report "$work/hold.json" 2>/dev/null
for seed in 1 2 3 4 5 6 7 8 9 10; do
  mkdir -p "$work/auto$seed"
  "$game" --headless --data-dir "$work/auto$seed" --scene GamePlay --autopilot --seed "$seed" \
    --seconds 240 --report "$work/auto$seed.json" 2>/dev/null
done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

held = json.load(open(f"{work}/hold.json"))
level = held["level"]
print("held accelerator:", {k: level[k] for k in ("playerHeight", "distanceFromTrack", "putBacks")})
assert held["log"]["error"] == 0, held["log"]
assert level["playerHeight"] >= -2, level
assert level["distanceFromTrack"] <= 15, level
assert isinstance(level["putBacks"], int) and level["putBacks"] >= 0, level
assert level["health"] == 3, "a put-back costs no health"

for seed in range(1, 11):
    race = json.load(open(f"{work}/auto{seed}.json"))["race"]
    racers = race["racers"]
    assert len(racers) == 4, racers
    unfinished = [r["name"] for r in racers if not r["finished"]]
    assert not unfinished, f"seed {seed}: {unfinished} did not finish in 240 s: {racers}"
print("ok: on the track after 40 s; every racer finished with seeds 1-10")
PY
