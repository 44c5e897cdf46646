#!/usr/bin/env bash
# Endless runs to their end, each with a fresh data folder. A run that runs out of time stops
# its clock at zero; every ended run has its failed sound heard through the pause that holds
# the run's other sounds, and the world behind the end screen stands still: each seed is
# played to two lengths after its end and both reports must agree. Autopilot runs from a few
# seeds, so at least one of them ends by time however the traffic falls. The shipped run lasts
# minutes; a copy of the assets with an 8 s clock and the first gate out of reach makes every
# run end inside 20 s.
set -euo pipefail
laneshift="$1"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
assets="$data/assets"
cp -r "${LANESHIFT_ASSETS:-$(dirname "$laneshift")/assets}" "$assets"
python3 - "$assets/endless/run.json" <<'PY'
import json, sys
run = json.load(open(sys.argv[1]))
run.update(startGameplayTime=8, nextCheckpointDistance=5000)
json.dump(run, open(sys.argv[1], "w"))
PY

seeds=(1 2 3 4 5 6)
for seed in "${seeds[@]}"; do
  for seconds in 20 30; do
    "$laneshift" --headless --assets "$assets" --data-dir "$data/$seed-$seconds" --scene Endless \
      --autopilot --seed "$seed" --seconds "$seconds" --report "$data/$seed-$seconds.json" \
      --verbose 2>"$data/$seed-$seconds.log"
  done
done

python3 - "$data" "${seeds[@]}" <<'PY'
import json, os, sys

data, seeds = sys.argv[1], sys.argv[2:]
timed_out = compared = 0
for seed in seeds:
    short, long = (json.load(open(os.path.join(data, f"{seed}-{s}.json"))) for s in (20, 30))
    run, audio = long["endless"], long["audio"]
    assert long["log"]["error"] == 0, (seed, long["log"])
    if run["state"] != "END":
        print(f"seed {seed}: still running after 30 s (a gate was reached)")
        continue
    by_time = "EndFromMe" in open(os.path.join(data, f"{seed}-30.log")).read()
    print(f"seed {seed}: ended by {'time' if by_time else 'hits'};",
          "timeLeft", run["timeLeft"], "hitsLeft", run["hitsLeft"], "heard", audio["heard"])
    if by_time:
        timed_out += 1
        assert run["hitsLeft"] >= 0, (seed, run)
        assert run["timeLeft"] == 0, (seed, run["timeLeft"])
    assert run["runEnded"], (seed, run)
    assert "level_failed" in audio["heard"], (seed, audio["heard"])
    assert audio["listenerPaused"], (seed, "the end holds the run's sounds")
    assert set(audio["playing"]) <= {"level_failed"}, (seed, audio["playing"])
    # Ten more seconds after the end change neither the run nor the traffic (the player's car
    # may still be coasting, so its speed is left out).
    if short["endless"]["state"] != "END":
        continue
    compared += 1
    assert short["traffic"] == long["traffic"], (seed, short["traffic"], long["traffic"])
    for key, value in run.items():
        if key not in ("savePath", "speedKmh"):
            assert short["endless"][key] == value, (seed, key, short["endless"][key], value)
assert timed_out > 0, "no run ended by time"
assert compared > 0, "no run ended within 20 s"
print(f"ok: {timed_out} of {len(seeds)} runs ended by time; {compared} stood still after the end")
PY
