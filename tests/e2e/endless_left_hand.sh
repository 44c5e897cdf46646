#!/usr/bin/env bash
# The endless run's left-hand layout steers as the right-hand one does: the lane pads tapped
# where they sit, the tap halves and swipes each end the run exactly as the LEFT and RIGHT
# buttons pressed at the same moments do, with either layout. The pause button sits in the
# top left corner for the left hand and in the top right one otherwise, and a tap on the
# corner it left pauses nothing. Escape (a gamepad's Start) pauses and resumes with either.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {  # name, settings JSON, extra arguments
  mkdir -p "$work/$1"
  printf '%s' "$2" >"$work/$1/AccessSettings.json"
  "$game" --headless --data-dir "$work/$1" --scene Endless --seed 3 --seconds 12 "${@:3}" \
    --report "$work/$1.json" 2>/dev/null
}
left='"mirrored": true'
# The pads' centres, 200 units in from a side and 190 up from the bottom.
pads=(--tap 200,890@1 --tap 200,890@3 --tap 1720,890@6)
run buttons '{}' --press LEFT@1 --press LEFT@3 --press RIGHT@6
run pads '{}' "${pads[@]}"
run pads-left "{$left}" "${pads[@]}"
run tap-left "{\"endlessTouch\": \"tap\", $left}" --tap 300,540@1 --tap 700,600@3 --tap 1500,700@6
run swipe-left "{\"endlessTouch\": \"swipe\", $left}" \
  --swipe 1200,500-1000,520@1 --swipe 1600,300-1400,300@3 --swipe 400,600-700,600@6
run pause-right '{}' --tap 1830,80@2
run pause-left "{$left}" --tap 90,80@2
run pause-left-old-corner "{$left}" --tap 1830,80@2
run pause-key "{$left}" --press Escape@2
run pause-key-twice "{$left}" --press LEFT@1 --press Escape@2 --press Escape@3 \
  --press LEFT@4 --press RIGHT@6

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def end(name):
    report = json.load(open(f"{work}/{name}.json"))
    assert report["log"]["warning"] == 0 and report["log"]["error"] == 0, (name, report["log"])
    e = report["endless"]
    return {k: e[k] for k in ("hitsLeft", "coinsEarned", "distance", "timeLeft", "state")}

buttons = end("buttons")
for name in ("pads", "pads-left", "tap-left", "swipe-left"):
    assert end(name) == buttons, (name, end(name), buttons)
for name in ("pause-right", "pause-left", "pause-key"):
    assert end(name)["state"] == "PAUSED", (name, end(name))
assert end("pause-left-old-corner")["state"] != "PAUSED", end("pause-left-old-corner")
assert end("pause-key-twice")["state"] == "PLAYING", end("pause-key-twice")
print("the left-hand layout steers and pauses as the right-hand one does")
PY
