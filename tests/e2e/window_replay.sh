#!/usr/bin/env bash
# A run recorded headless plays back in the window with its recorded deltas, four recorded
# frames to a drawn one (--replay-speed 4), and ends in the same final state.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if ! command -v xvfb-run >/dev/null; then
  echo "window_replay: xvfb-run is missing (install xvfb)" >&2
  exit 1
fi

"$game" --headless --data-dir "$work/rec" --scene Endless --seed 4 --seconds 8 --press LEFT@2 \
  --press RIGHT@5 --record "$work/run.replay" --report "$work/rec.json" 2>/dev/null
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$work/window" \
  --replay "$work/run.replay" --replay-speed 4 --report "$work/window.json" 2>"$work/window.log"
recorded="$(python3 "$here/replay_state.py" show endless "$work/rec.json" | tail -1)"
played="$(python3 "$here/replay_state.py" show endless "$work/window.json" | tail -1)"
python3 - "$work/window.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
assert r["frames"] == 480, r["frames"]
assert r["window"]["drawnFrames"] <= 120, r["window"]["drawnFrames"]
PY
if [[ "$recorded" != "$played" ]]; then
  echo "window_replay: the window ends in $played, the recorded run in $recorded" >&2
  exit 1
fi
echo "window_replay: 480 recorded frames in 120 drawn, final state $played"
