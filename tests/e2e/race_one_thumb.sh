#!/usr/bin/env bash
# One-thumb play in a level race, headless: with race steering set to drag, the car sets off by
# itself once the countdown ends (no key, no pad), a finger dragged right anywhere on the
# window (--swipe, through the UI's own hit-testing) turns it right, and the arrow keys still
# steer it; the steering pads and the accelerator give way to the drag. With the left-hand
# layout the race plays as it does with the right-hand one.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # name, settings JSON, extra arguments
  mkdir -p "$work/$1"
  printf '%s' "$2" >"$work/$1/AccessSettings.json"
  "$game" --headless --data-dir "$work/$1" --scene GamePlay --seconds 10 "${@:3}" \
    --report "$work/$1.json" 2>/dev/null
}
run pads '{}'
run drag '{"raceSteering": "drag"}'
run dragged '{"raceSteering": "drag"}' --swipe 700,600-1100,600@9.4
run keyed '{"raceSteering": "drag"}' --hold LEFT@9.4-10
run left-hand '{"mirrored": true}' --hold ACCELERATE@7-10
run right-hand '{}' --hold ACCELERATE@7-10

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def report(name):
    r = json.load(open(f"{work}/{name}.json"))
    assert r["log"]["warning"] == 0 and r["log"]["error"] == 0, (name, r["log"])
    return r

pads, drag = report("pads"), report("drag")
assert drag["level"]["playerSpeedKmh"] > pads["level"]["playerSpeedKmh"] + 30, (drag, pads)
controls = [k for k in drag["texts"] if "/Controls/" in k]
for gone in ("LEFT", "RIGHT", "ACCELERATE"):
    assert not any(k.endswith(f"/Controls/{gone}/Text") for k in controls), controls
for kept in ("BRAKE", "NitroBtn"):
    assert any(k.endswith(f"/Controls/{kept}/Text") for k in controls), controls

# Headings in degrees from +z toward +x, just after the drag or the key.
heading = lambda name: report(name)["level"]["playerHeading"]
assert heading("drag") == 0, heading("drag")
assert heading("dragged") > 3, heading("dragged")
assert heading("keyed") < -3, heading("keyed")
left, right = report("left-hand"), report("right-hand")
assert left["race"]["stateHash"] == right["race"]["stateHash"], (left["race"], right["race"])
print("the race's one-thumb steering drives, turns and keeps the keys")
PY
