#!/usr/bin/env bash
# The same seed and inputs replay the same game, run after run and commit after commit. Each
# recorded run (an autopilot endless run, an autopilot level race) is played twice and must end
# in the same report (without wall time and folder paths), and its final gameplay state
# (replay_state.py) must have the digest recorded in replay_hashes.json. The recorded digests
# change only on purpose, when the game is meant to play differently: rerun with
#   tests/e2e/determinism.sh --update BINARY
# and say in the commit message why the runs now end differently.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
recorded="$here/replay_hashes.json"
update=false
if [[ "${1:-}" == "--update" ]]; then
  update=true
  shift
fi
game="$(realpath "${1:?usage: determinism.sh [--update] BINARY}")"
export LANESHIFT_ASSETS="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Each run: its kind, its scene, the frames it must play, then its other arguments.
runs=(
  "endless Endless 2400 --autopilot --seed 7 --seconds 40 --press LEFT@3 --press RIGHT@5.5"
  "level GamePlay 3600 --autopilot --seed 7 --seconds 60"
)

failed=0
for run in "${runs[@]}"; do
  read -r kind scene frames args <<<"$run"
  read -ra args <<<"$args"
  for take in a b; do
    "$game" --headless --data-dir "$dir/$kind-$take" --scene "$scene" "${args[@]}" \
      --report "$dir/$kind-$take.json" 2>/dev/null
  done
  python3 - "$dir" "$kind" "$scene" "$frames" <<'PY'
import hashlib, json, sys
d, kind, scene, frames = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
def state(take):
    name = f"{kind}-{take}"
    r = json.load(open(f"{d}/{name}.json"))
    r.pop("wallSeconds")
    text = json.dumps(r, sort_keys=True).replace(f"{d}/{name}", "DATA")
    return hashlib.sha256(text.encode()).hexdigest(), r
ha, ra = state("a")
hb, rb = state("b")
assert ra["scene"] == scene and ra["frames"] == frames, ra
assert ha == hb, (ha, hb, ra, rb)
if kind == "level":
    assert ra["race"]["state"] == "Finished", "the recorded race must reach its finish"
print(f"{kind}: replayed run state {ha}")
PY
  if $update; then
    python3 "$here/replay_state.py" record "$kind" "$dir/$kind-a.json" "$recorded"
  elif ! python3 "$here/replay_state.py" check "$kind" "$dir/$kind-a.json" "$recorded"; then
    failed=1
  fi
done

if ((failed)); then
  echo "If the game is meant to play differently now, record the new final states with" >&2
  echo "  tests/e2e/determinism.sh --update $game" >&2
  echo "and say why in the commit message; otherwise gameplay has drifted." >&2
  exit 1
fi
