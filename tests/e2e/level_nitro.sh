#!/usr/bin/env bash
# Nitro runs out. The player holds the accelerator and, from GO on, the nitro key for 8 s; the
# race is sampled every half second. The nitro amount never drops below 0, and once it is 0 the
# car gains speed no faster than its engine alone gives (measured in a run without nitro).
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sample() {  # name, seconds, extra arguments
  mkdir -p "$work/$1"
  "$game" --headless --data-dir "$work/$1" --scene GamePlay --seconds "$2" \
    --hold ACCELERATE@0-20 "${@:3}" --report "$work/$1.json" 2>/dev/null
}
for t in 8.5 9 9.5 10 10.5 11 11.5 12 13 14 15 16.5; do sample "nitro-$t" "$t" --hold N@8.5-16.5; done
for t in 8.5 9 10 10.5 11; do sample "engine-$t" "$t"; done

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def level(name):
    report = json.load(open(f"{work}/{name}.json"))
    assert report["log"]["error"] == 0, report["log"]
    return report["level"]

times = [8.5, 9, 9.5, 10, 10.5, 11, 11.5, 12, 13, 14, 15, 16.5]
nitro = {t: level(f"nitro-{t:g}") for t in times}
engine = {t: level(f"engine-{t:g}") for t in (8.5, 9, 10, 10.5, 11)}
for t in times:
    print(f"{t:5}: nitro {nitro[t]['nitroAmount']:7.3f}  speed {nitro[t]['playerSpeedKmh']:8.3f} km/h")
    assert nitro[t]["nitroAmount"] >= 0, (t, nitro[t])

# Half a second of engine alone, and of engine and nitro, from the same start.
engine_gain = engine[9]["playerSpeedKmh"] - engine[8.5]["playerSpeedKmh"]
boosted_gain = nitro[9]["playerSpeedKmh"] - nitro[8.5]["playerSpeedKmh"]
assert engine_gain > 0, engine
assert boosted_gain > 2 * engine_gain, ("nitro gives no boost", boosted_gain, engine_gain)
empty = [t for t in times if nitro[t]["nitroAmount"] == 0]
assert empty and empty[0] <= 10.5, "50 of nitro lasts about a second of boost"
assert all(nitro[t]["nitroAmount"] == 0 for t in times if t >= empty[0]), nitro
# Up to the first bend (about 11 s in) the car drives straight: from the empty tank on it
# gains no more than the engine does.
for a, b in ((10, 10.5), (10.5, 11)):
    if a < empty[0]:
        continue
    gain = nitro[b]["playerSpeedKmh"] - nitro[a]["playerSpeedKmh"]
    assert gain <= engine_gain * 1.1, (a, b, gain, engine_gain)
print("ok: nitro", boosted_gain, "km/h in 0.5 s, engine", engine_gain, "; empty from", empty[0], "s")
PY
