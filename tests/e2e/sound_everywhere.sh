#!/usr/bin/env bash
# Sound whatever the road in: a level race started directly has its motor from the grid, a tick
# for 3, 2 and 1, a GO and then the gameplay music; an endless run started directly has its music
# and motor; reached from the menus, the run puts the gameplay loop in place of the menu loop.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

"$game" --headless --data-dir "$dir/race" --scene GamePlay --seconds 12 \
  --report "$dir/race.json" 2>"$dir/log"
"$game" --headless --data-dir "$dir/run" --scene Endless --seconds 3 \
  --report "$dir/run.json" 2>>"$dir/log"
"$game" --headless --data-dir "$dir/menu" --scene MainMenu --seconds 4 --click PlayBtn@0.5 \
  --click ChoosePlayer@1.0 --click OnClickEndlessModeButton@1.5 \
  --report "$dir/menu.json" 2>>"$dir/log"
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]

def audio(name):
    report = json.load(open(f"{d}/{name}.json"))
    assert report["log"]["error"] == 0, (name, report["log"])
    return report["scene"], report["audio"]

def before(heard, first, then):
    assert first in heard and then in heard, (heard, first, then)
    assert heard.index(first) < heard.index(then), (heard, first, then)

scene, race = audio("race")
assert scene == "GamePlay", scene
before(race["heard"], "engine", "countdown_tick")  # the motor idles on the grid
before(race["heard"], "countdown_tick", "countdown_go")
before(race["heard"], "countdown_go", "gameplay_music")
for sound in ("engine", "gameplay_music"):
    assert sound in race["playing"], race

scene, run = audio("run")
assert scene == "Endless", scene
for sound in ("engine", "gameplay_music"):
    assert sound in run["playing"], run

scene, menu = audio("menu")
assert scene == "Endless", scene
before(menu["heard"], "menu_music", "gameplay_music")
assert "menu_music" not in menu["playing"], menu
assert "gameplay_music" in menu["playing"], menu
print("sound everywhere: race", race["heard"], "| run", run["playing"])
PY
