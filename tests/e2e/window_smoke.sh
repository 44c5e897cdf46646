#!/usr/bin/env bash
# Starts the windowed game under a virtual X server (Mesa's software renderer), saves a
# screenshot of every registered scene and checks the pictures: none blank or of one colour,
# the RenderTest scene's timer text drawn in the top bar, and lane 0 on the left of the screen.
# Then a seeded endless run on autopilot that takes hits: the player's car stays inside the
# chase camera's picture in every frame, at a desktop window's shape and a phone's.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

if ! command -v xvfb-run >/dev/null; then
  echo "window_smoke: xvfb-run is missing (install xvfb)" >&2
  exit 1
fi

# The game lists its scenes when asked for one it does not know.
scenes="$({ "$game" --headless --frames 1 --scene '?' --data-dir "$dir/data" 2>&1 >/dev/null ||
  true; } | sed -n 's/.*(known: *\(.*\)).*/\1/p')"
if [ -z "$scenes" ]; then
  echo "window_smoke: could not read the scene list" >&2
  exit 1
fi

status=0
for scene in $scenes; do
  shot="$dir/$scene.png"
  if ! xvfb-run -a -s "-screen 0 1280x720x24" \
      "$game" --scene "$scene" --screenshot "$shot" --frames 30 --data-dir "$dir/data-$scene" \
      --report "$dir/$scene.json" 2>"$dir/$scene.log"; then
    echo "window_smoke: $scene did not run:" >&2
    # stderr held only warnings and errors; the whole development log is in the data folder.
    cat "$dir/$scene.log" "$dir/data-$scene/laneshift.log" >&2 || true
    status=1
    continue
  fi
  if ! python3 "$here/png_check.py" "$shot" varied; then
    # A scene with no camera and no UI (a bare start-up scene) rightly pictures plain black;
    # anything that shows texts or a colour must draw.
    if python3 "$here/png_check.py" "$shot" black &&
        python3 -c 'import json,sys; sys.exit(1 if json.load(open(sys.argv[1])).get("texts") else 0)' \
          "$dir/$scene.json"; then
      echo "window_smoke: $scene has nothing to draw yet (no camera, no texts)"
    else
      status=1
    fi
  fi
done

rt="$dir/RenderTest.png"
if [ -f "$rt" ]; then
  # "gameplayTimerText" sits in the middle of the top bar; beside it the bar is plain.
  python3 "$here/png_check.py" "$rt" text 0.42 0.02 0.16 0.08 0.26 0.03 0.06 0.06 || status=1
  python3 "$here/png_check.py" "$rt" sides || status=1
else
  echo "window_smoke: the RenderTest scene was not pictured" >&2
  status=1
fi
# Every frame of the run projects the car's meshes through the chase camera; the report keeps
# the box they reached and the frames where any corner left the picture.
run="$dir/endless-frame.json"
if "$game" --headless --data-dir "$dir/data-frame" --scene Endless --autopilot --seed 5 \
    --seconds 60 --report "$run" 2>"$dir/endless-frame.log"; then
  python3 - "$run" <<'PY' || status=1
import json, sys
report = json.load(open(sys.argv[1]))
frame, run = report["playerFrame"], report["endless"]
assert run["hitsLeft"] < 3, f"the run took no hit: {run}"
assert frame["frames"] >= 3500, frame
for shape in ("1280x720", "844x390"):
    seen = frame[shape]
    assert seen["framesOutside"] == 0, f"{shape}: the car left the picture: {seen}"
    assert 0 <= seen["left"] < seen["right"] <= 1 and 0 <= seen["bottom"] < seen["top"] <= 1, seen
print("window_smoke: the car stayed in the picture for", frame["frames"], "frames with",
      3 - run["hitsLeft"], "hit(s)")
PY
else
  echo "window_smoke: the seeded endless run did not run:" >&2
  cat "$dir/endless-frame.log" >&2
  status=1
fi
exit $status
