#!/usr/bin/env bash
# Soak run, on demand (not part of the suite): main menu → car selection → endless run → pause →
# exit, repeated in one headless process. It must end at the main menu with no error.
# Usage: tests/soak/menu_loop.sh GAME [CYCLES (default 1000)]
set -euo pipefail
game="${1:?usage: menu_loop.sh GAME [CYCLES]}"
cycles="${2:-1000}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# One cycle every 8 s of simulated time; the loading panels and the interstitial after an exit
# close well inside that.
period=8
clicks=()
for ((i = 0; i < cycles; i++)); do
  t=$((i * period))
  clicks+=(--click "PlayBtn@$t.5" --click "ChoosePlayer@$((t + 1)).5"
           --click "OnClickEndlessModeButton@$((t + 2))" --click "PauseGame@$((t + 5))"
           --click "ExitGame@$((t + 5)).5")
done
seconds=$((cycles * period + 2))
start=$(date +%s.%N)
"$game" --headless --data-dir "$dir/data" --scene MainMenu --seed 5 --seconds "$seconds" \
  "${clicks[@]}" --report "$dir/report.json" 2>"$dir/log"
end=$(date +%s.%N)
python3 - "$dir" "$cycles" "$start" "$end" <<'PY'
import json, sys
d, cycles, start, end = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
report = json.load(open(f"{d}/report.json"))
log = open(f"{d}/log").read()
assert report["scene"] == "MainMenu", report["scene"]
assert report["log"]["error"] == 0, report["log"]
missed = log.count("no button named")
assert missed == 0, f"{missed} clicks found no button"
print(f"soak: {cycles} menu → endless → menu cycles, {report['frames']} frames, "
      f"{end - start:.1f} s wall")
PY
