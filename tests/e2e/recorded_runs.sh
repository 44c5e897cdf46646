#!/usr/bin/env bash
# Recorded runs play back to the same final state. A seeded endless run with scripted lane
# changes, a level race driven by held keys and a session that clicks its way from the main menu
# to the daily road are recorded with --record, played back with
# --replay in fresh data folders, and their final gameplay states (replay_state.py) compared.
# Each run is also kept in its data folder's replays folder as the last run and the best of its
# mode. --daily 2026-12-24 gives the same road twice (same state after 30 s of the autopilot) and
# another date another road; the day's best lands in daily.json. A damaged replay on the command
# line is refused with one warning and exit code 2.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

digest() {  # kind, report
  python3 "$here/replay_state.py" show "$1" "$2" | tail -1
}

check_replay() {  # kind, name, then the recorded run's arguments
  local kind="$1" name="$2"
  shift 2
  "$game" --headless --data-dir "$work/$name-rec" "$@" --record "$work/$name.replay" \
    --report "$work/$name-rec.json" 2>/dev/null
  "$game" --headless --data-dir "$work/$name-play" --replay "$work/$name.replay" \
    --report "$work/$name-play.json" 2>/dev/null
  local recorded played
  recorded="$(digest "$kind" "$work/$name-rec.json")"
  played="$(digest "$kind" "$work/$name-play.json")"
  if [[ "$recorded" != "$played" ]]; then
    echo "$name: the replay ends in $played, the recorded run in $recorded" >&2
    exit 1
  fi
  echo "$name: replayed to $played"
}

check_replay endless endless --scene Endless --seed 11 --seconds 25 --press LEFT@2 --press LEFT@4 \
  --press RIGHT@9 --hold RIGHT@14-14.2
check_replay level level --scene GamePlay --seed 5 --seconds 30 --hold ACCELERATE@4-30 \
  --hold LEFT@9-9.6 --hold RIGHT@15-15.4
# A session from the main menu: its buttons clicked by name are part of the recording, so the
# daily run it reaches through race setup replays too.
check_replay endless menu-daily --scene MainMenu --autopilot --seconds 20 --click PlayBtn@0.5 \
  --click ChoosePlayer@1.0 --click OnClickDailyButton@1.5
compgen -G "$work/menu-daily-rec/replays/best-daily-????-??-??.json" >/dev/null ||
  { echo "menu-daily: no best kept for the day" >&2; exit 1; }
for kind in endless level; do
  best="$work/$kind-rec/replays/best-$kind.json"
  [[ "$kind" == level ]] && best="$work/$kind-rec/replays/best-level-0.json"
  test -f "$work/$kind-rec/replays/run-1.json" || { echo "$kind: no run kept" >&2; exit 1; }
  test -f "$best" || { echo "$kind: no best kept ($best)" >&2; exit 1; }
done

daily() {  # date, take
  "$game" --headless --data-dir "$work/daily-$1-$2" --daily "$1" --autopilot --seconds 30 \
    --report "$work/daily-$1-$2.json" 2>/dev/null
  digest endless "$work/daily-$1-$2.json"
}
first="$(daily 2026-12-24 a)"
again="$(daily 2026-12-24 b)"
other="$(daily 2026-12-25 a)"
[[ "$first" == "$again" ]] || { echo "the same day gave two roads: $first $again" >&2; exit 1; }
[[ "$first" != "$other" ]] || { echo "two days gave the same road: $first" >&2; exit 1; }
python3 - "$work/daily-2026-12-24-a/daily.json" <<'PY'
import json, sys
day = json.load(open(sys.argv[1]))["days"]["2026-12-24"]
assert day["distance"] > 0 and day["coins"] >= 0, day
PY
echo "daily: 2026-12-24 gives $first twice, 2026-12-25 gives $other"

printf '{"format":"laneshift-replay","version":1,"scene":"End' >"$work/cut.replay"
mkdir -p "$work/refused"
status=0
"$game" --headless --data-dir "$work/refused" --replay "$work/cut.replay" \
  2>"$work/refused.err" || status=$?
[[ "$status" == 2 ]] || { echo "a truncated replay gave exit code $status" >&2; exit 1; }
grep -c "skipped $work/cut.replay" "$work/refused.err" | grep -qx 1 ||
  { cat "$work/refused.err" >&2; echo "expected one warning for the truncated replay" >&2; exit 1; }
echo "a truncated replay is refused with one warning"
