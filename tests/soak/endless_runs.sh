#!/usr/bin/env bash
# Measurement run, on demand (not part of the suite): the endless run over many seeds, driven by
# the autopilot and by a driver that never steers, each run until it ends (at most 600 s). Prints
# the distribution of run length, distance, coins and boosters and the causes of the end for
# both drivers, and exits non-zero when the autopilot's median run is under 90 s, the booster is
# taken in no more than half of its runs, or a run that never steers lasts past 60 s.
# Usage: tests/soak/endless_runs.sh GAME [SEEDS (default 50)] [PARALLEL RUNS (default 4)]
set -euo pipefail
game="$(realpath "${1:?usage: endless_runs.sh GAME [SEEDS] [PARALLEL]}")"
seeds="${2:-50}"
parallel="${3:-4}"
export LANESHIFT_ASSETS="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

run() {
  local driver="$1" seed="$2" flags=()
  [[ "$driver" == autopilot ]] && flags=(--autopilot)
  "$game" --headless --data-dir "$dir/$driver-$seed" --scene Endless --seed "$seed" \
    --seconds 600 "${flags[@]}" --report "$dir/$driver-$seed.json" 2>/dev/null
}
export -f run
export game dir
for driver in autopilot still; do
  for ((seed = 1; seed <= seeds; seed++)); do echo "$driver $seed"; done
done | xargs -P "$parallel" -n 2 bash -c 'run "$0" "$1"'

python3 - "$dir" "$seeds" <<'PY'
import json, statistics, sys
d, seeds = sys.argv[1], int(sys.argv[2])

def quantiles(values):
    values = sorted(values)
    q = statistics.quantiles(values, n=4, method="inclusive") if len(values) > 1 else values * 3
    return (f"min {values[0]:7.1f}  q1 {q[0]:7.1f}  median {q[1]:7.1f}  q3 {q[2]:7.1f}  "
            f"max {values[-1]:7.1f}  mean {statistics.mean(values):7.1f}")

summary = {}
for driver in ("autopilot", "still"):
    runs = [json.load(open(f"{d}/{driver}-{seed}.json")) for seed in range(1, seeds + 1)]
    seconds = [r["endless"]["runSeconds"] for r in runs]
    boosters = [r["endless"]["boostersTaken"] for r in runs]
    causes = {}
    for r in runs:
        cause = r["runEnd"]["cause"] or "still running"
        causes[cause] = causes.get(cause, 0) + 1
    print(f"{driver} ({seeds} seeds)")
    print(f"  run seconds   {quantiles(seconds)}")
    print(f"  distance m    {quantiles([r['endless']['distance'] for r in runs])}")
    print(f"  coins         {quantiles([r['endless']['coinsEarned'] for r in runs])}")
    print(f"  gates passed  {quantiles([r['endless']['checkpointsPassed'] for r in runs])}")
    print(f"  boosters      {quantiles(boosters)}  taken in {sum(b > 0 for b in boosters)} runs")
    print(f"  end causes    " + ", ".join(f"{k} {v}" for k, v in sorted(causes.items())))
    errors = sum(r["log"]["error"] for r in runs)
    if errors:
        print(f"  log errors    {errors}")
    summary[driver] = (statistics.median(seconds), sum(b > 0 for b in boosters), max(seconds), errors)

median, boosted, _, errors_a = summary["autopilot"]
_, _, longest_still, errors_s = summary["still"]
ok = median >= 90 and boosted * 2 > seeds and longest_still <= 60 and errors_a + errors_s == 0
print("bounds:", "met" if ok else "NOT met",
      f"(autopilot median {median:.1f} s, booster in {boosted}/{seeds} runs, "
      f"longest still run {longest_still:.1f} s)")
sys.exit(0 if ok else 1)
PY
