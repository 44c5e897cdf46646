#!/usr/bin/env bash
# One-thumb play in the endless run: with the tap setting, a tap on the left or right half of
# the window changes lane as the LEFT and RIGHT buttons do; with the swipe setting, a swipe
# anywhere does. Each run's end state (distance, hits, coins, time) must equal the run driven
# by the buttons at the same moments, and differ from the run nobody steers. With the pads
# alone (the default), a tap away from the pads steers nothing.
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
run still '{}'
run buttons '{}' --press LEFT@1 --press LEFT@3 --press RIGHT@6
run tap '{"endlessTouch": "tap"}' --tap 300,540@1 --tap 900,100@3 --tap 1500,700@6
run swipe '{"endlessTouch": "swipe"}' \
  --swipe 1200,500-1000,520@1 --swipe 1600,300-1400,300@3 --swipe 400,600-700,600@6
run pads-only '{}' --tap 900,100@1 --tap 900,100@3 --tap 1000,300@6

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def end(name):
    report = json.load(open(f"{work}/{name}.json"))
    assert report["log"]["warning"] == 0 and report["log"]["error"] == 0, (name, report["log"])
    e = report["endless"]
    return {k: e[k] for k in ("hitsLeft", "coinsEarned", "distance", "timeLeft", "state")}

still, buttons = end("still"), end("buttons")
assert buttons != still, "the button presses changed nothing; the test cannot tell"
for name in ("tap", "swipe"):
    assert end(name) == buttons, (name, end(name), buttons)
assert end("pads-only") == still, end("pads-only")
print("one-thumb controls steer as the buttons do")
PY
