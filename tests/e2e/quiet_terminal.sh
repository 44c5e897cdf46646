#!/usr/bin/env bash
# A start says nothing on the terminal unless something is wrong: the development log, the save
# file's text among it, goes to laneshift.log in the data folder with its lines as they were;
# --verbose puts every line on stderr as well, and a warning always reaches stderr. Each start
# moves the last one's log along.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

"$game" --headless --data-dir "$dir/quiet" --scene Endless --autopilot --seconds 3 \
  --report "$dir/quiet.json" 2>"$dir/quiet.err"
"$game" --headless --data-dir "$dir/quiet" --scene Endless --autopilot --seconds 3 --verbose \
  --report "$dir/verbose.json" 2>"$dir/verbose.err"
mkdir -p "$dir/warned/assets"
cp -r "${LANESHIFT_ASSETS:-$(dirname "$game")/assets}/." "$dir/warned/assets"
printf '{"allowedHits": "many"}' >"$dir/warned/assets/endless/run.json"
"$game" --headless --data-dir "$dir/warned" --assets "$dir/warned/assets" --scene Endless \
  --seconds 1 --report "$dir/warned.json" 2>"$dir/warned.err"

python3 - "$dir" <<'PY'
import json, os, sys
d = sys.argv[1]
read = lambda name: open(os.path.join(d, name)).read()
quiet, verbose = json.load(open(f"{d}/quiet.json")), json.load(open(f"{d}/verbose.json"))
assert quiet["log"]["warning"] == 0 and quiet["log"]["error"] == 0, quiet["log"]
assert read("quiet.err") == "", read("quiet.err")
# The second start's file is laneshift.log, the first one's moved along to laneshift.log.1.
first, second = read("quiet/laneshift.log.1"), read("quiet/laneshift.log")
assert '"Coins": 5' in first, first[:400]  # the record's text, logged as it is made
assert "Game save file successfully loaded from: " in second, second[:400]
assert len(first.splitlines()) >= quiet["log"]["log"], (len(first.splitlines()), quiet["log"])
# With --verbose stderr has every line the file has.
assert read("verbose.err") == second, (len(read("verbose.err")), len(second))
assert "Game save file successfully loaded from: " in read("verbose.err")
# A warning reaches the terminal and the file, with the same text.
warned = [l for l in read("warned.err").splitlines()]
expected = "warning: Endless settings: 'allowedHits' is not a number; using the default"
assert warned == [expected], warned
assert expected in read("warned/laneshift.log").splitlines()
print("quiet terminal: ok,", first.count("\n"), "lines in the log file, none on stderr")
PY
