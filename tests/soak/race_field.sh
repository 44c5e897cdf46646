#!/usr/bin/env bash
# Measurement run, on demand (not part of the suite): seeded autopilot races on every shipped
# level's circuit against "Easy" and "Hard" opponents. Each race runs from an assets folder whose
# level catalogue puts that level first with that difficulty, so a fresh data folder races it.
# Prints, by circuit and difficulty, the autopilot player's average place, the overtakes a race
# (position changes), opponents that did not finish, and put-backs; exits non-zero when an
# opponent did not finish or the player does not place worse against Hard than against Easy.
# Usage: tests/soak/race_field.sh GAME [SEEDS (default 20)] [PARALLEL RUNS (default 4)]
set -euo pipefail
game="$(realpath "${1:?usage: race_field.sh GAME [SEEDS] [PARALLEL]}")"
seeds="${2:-20}"
parallel="${3:-4}"
assets="$(realpath "${LANESHIFT_ASSETS:-$(dirname "$game")/assets}")"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

levels=$(python3 - "$assets" "$dir" <<'PY'
import json, os, sys
assets, d = sys.argv[1], sys.argv[2]
levels = json.load(open(f"{assets}/catalogue/levels.json"))
for i in range(len(levels["levels"])):
    for difficulty in ("Easy", "Hard"):
        root = f"{d}/assets-{i}-{difficulty}"
        os.makedirs(f"{root}/catalogue")
        for name in os.listdir(assets):
            if name != "catalogue":
                os.symlink(f"{assets}/{name}", f"{root}/{name}")
        for name in os.listdir(f"{assets}/catalogue"):
            if name != "levels.json":
                os.symlink(f"{assets}/catalogue/{name}", f"{root}/catalogue/{name}")
        entries = [dict(e) for e in levels["levels"]]
        entries.insert(0, entries.pop(i))
        entries[0]["aiDifficulty"] = difficulty
        json.dump(dict(levels, levels=entries), open(f"{root}/catalogue/levels.json", "w"))
print(len(levels["levels"]))
PY
)

run() {
  local level="$1" difficulty="$2" seed="$3" name="$1-$2-$3"
  LANESHIFT_ASSETS="$dir/assets-$level-$difficulty" "$game" --headless --data-dir "$dir/$name" \
    --scene GamePlay --autopilot --seed "$seed" --seconds 300 --report "$dir/$name.json" \
    2>/dev/null || true
}
export -f run
export game dir
for ((level = 0; level < levels; level++)); do
  for difficulty in Easy Hard; do
    for ((seed = 1; seed <= seeds; seed++)); do echo "$level $difficulty $seed"; done
  done
done | xargs -P "$parallel" -n 3 bash -c 'run "$0" "$1" "$2"'

python3 - "$dir" "$seeds" "$levels" "$assets" <<'PY'
import json, statistics, sys
d, seeds, count, assets = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
names = [e.get("name", f"level {i + 1}") for i, e in
         enumerate(json.load(open(f"{assets}/catalogue/levels.json"))["levels"])]
print(f"{'circuit':<16} {'AI':<5} {'races':>5} {'place':>6} {'overtakes':>10} "
      f"{'min-max':>8} {'opp. DNF':>8} {'put-backs':>9}")
ok = True
for level in range(count):
    places = {}
    for difficulty in ("Easy", "Hard"):
        place, passes, dnf, putbacks, races = [], [], 0, 0, 0
        for seed in range(1, seeds + 1):
            try:
                race = json.load(open(f"{d}/{level}-{difficulty}-{seed}.json"))["race"]
            except (OSError, ValueError, KeyError):
                continue
            races += 1
            place.append(race["finishedPlace"] or len(race["racers"]))
            passes.append(race["overtakes"])
            dnf += sum(1 for r in race["racers"][1:] if not r["finished"])
            putbacks += sum(r["putBacks"] for r in race["racers"])
        mean = statistics.mean(place) if place else float("nan")
        places[difficulty] = mean
        ok = ok and dnf == 0 and races == seeds
        print(f"{names[level]:<16} {difficulty:<5} {races:>5} {mean:>6.2f} "
              f"{statistics.mean(passes) if passes else 0:>10.1f} "
              f"{f'{min(passes)}-{max(passes)}' if passes else '-':>8} {dnf:>8} {putbacks:>9}")
    ok = ok and places["Hard"] > places["Easy"]
print("bounds:", "met" if ok else "NOT met")
sys.exit(0 if ok else 1)
PY
