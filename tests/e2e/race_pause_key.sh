#!/usr/bin/env bash
# Escape (a gamepad's Start or Back) pauses a level race and resumes it, as the pause button and
# RESUME do: pressed once 3 s after GO the race clock stops there and the pause screen shows;
# pressed again a second later the race goes on, its clock running again.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

race() {  # name, game arguments...
  mkdir -p "$work/$1"
  "$game" --headless --data-dir "$work/$1" --scene GamePlay --seconds 14 \
    --hold ACCELERATE@7-14 "${@:2}" --report "$work/$1.json" 2>"$work/$1.log"
}
race paused --press Escape@10
race resumed --press Escape@10 --press Escape@11

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def report(name):
    r = json.load(open(f"{work}/{name}.json"))
    assert r["log"]["error"] == 0 and r["log"]["warning"] == 0, r["log"]
    return r

paused, resumed = report("paused"), report("resumed")
print("paused:", paused["level"]["state"], "race clock", paused["race"]["time"])
print("resumed:", resumed["level"]["state"], "race clock", resumed["race"]["time"])
assert paused["level"]["state"] == "paused", paused["level"]
assert 2.5 < paused["race"]["time"] < 3.5, paused["race"]["time"]
assert "PAUSED" in paused["texts"].values(), paused["texts"]
assert resumed["level"]["state"] == "racing", resumed["level"]
assert 5.5 < resumed["race"]["time"] < 6.5, resumed["race"]["time"]
print("ok")
PY
