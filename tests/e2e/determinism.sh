#!/usr/bin/env bash
# The same seed and inputs replay the same run: two headless autopilot runs of the endless
# scene end in the same state (the report without wall time and folder paths).
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

for run in a b; do
  "$game" --headless --data-dir "$dir/$run" --scene Endless --autopilot --seed 7 --seconds 40 \
    --press LEFT@3 --press RIGHT@5.5 --report "$dir/$run.json" 2>/dev/null
done
python3 - "$dir" <<'PY'
import hashlib, json, sys
d = sys.argv[1]
def state(name):
    r = json.load(open(f"{d}/{name}.json"))
    r.pop("wallSeconds")
    text = json.dumps(r, sort_keys=True).replace(f"{d}/{name}", "DATA")
    return hashlib.sha256(text.encode()).hexdigest(), r
ha, ra = state("a")
hb, rb = state("b")
assert ra["scene"] == "Endless" and ra["frames"] == 2400, ra
assert ha == hb, (ha, hb, ra, rb)
print("replayed run state:", ha)
PY
