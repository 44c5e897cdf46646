#!/usr/bin/env bash
# A replay never changes the player's progress, and WATCH REPLAY plays the run just finished.
# A run played back with --replay into the player's own data folder (which by then holds the
# coins of that run and of a later one) ends in the recorded run's final state and leaves the
# save file, bests, daily.json and kept runs byte for byte as they were. WATCH REPLAY, clicked
# on the end screen of a seeded endless run and of a level race (with the speed button pressed
# first), plays the run to the final state it ended in, and the session's progress is the same
# as that of the same session without the click.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

digest() {  # kind, report
  python3 "$here/replay_state.py" show "$1" "$2" | tail -1
}
progress() {  # data folder: every file but the logs, with its digest
  (cd "$1" && find . -type f ! -name '*.log*' -exec sha256sum {} + | sort -k2)
}

data="$work/player"
"$game" --headless --data-dir "$data" --scene Endless --seed 11 --seconds 25 --press LEFT@2 \
  --press RIGHT@9 --record "$work/run.replay" --report "$work/recorded.json" 2>/dev/null
"$game" --headless --data-dir "$data" --daily 2026-12-24 --seconds 20 --autopilot 2>/dev/null
progress "$data" >"$work/before.txt"
"$game" --headless --data-dir "$data" --replay "$work/run.replay" --report "$work/played.json" \
  2>/dev/null
progress "$data" >"$work/after.txt"
if ! diff "$work/before.txt" "$work/after.txt" >&2; then
  echo "watch_replay: a replay changed the player's files" >&2
  exit 1
fi
recorded="$(digest endless "$work/recorded.json")"
played="$(digest endless "$work/played.json")"
if [[ "$recorded" != "$played" ]]; then
  echo "watch_replay: the replay ends in $played, the recorded run in $recorded" >&2
  exit 1
fi
echo "a replay into the player's folder ends in $played and changes none of its files"

check_watch() {  # kind, click time, frames, then the run's arguments
  local kind="$1" at="$2" frames="$3"
  shift 3
  "$game" --headless --data-dir "$work/$kind-plain" --frames "$frames" "$@" \
    --report "$work/$kind-plain.json" 2>/dev/null
  "$game" --headless --data-dir "$work/$kind-watch" --frames "$frames" "$@" \
    --click "ReplaySpeed@$((at - 1))" --click "WatchReplay@$at" \
    --report "$work/$kind-watch.json" 2>/dev/null
  python3 - "$work/$kind-watch.json" "$work/$kind-watched.json" <<'PY'
import json, sys
watched = json.load(open(sys.argv[1]))["watchedReplays"]
assert len(watched) == 1, f"{len(watched)} replays watched, not 1"
json.dump(watched[0], open(sys.argv[2], "w"))
PY
  local ended watched
  ended="$(digest "$kind" "$work/$kind-watch.json")"
  watched="$(digest "$kind" "$work/$kind-watched.json")"
  if [[ "$ended" != "$watched" ]]; then
    echo "watch_replay: $kind: the watched replay ends in $watched, the run in $ended" >&2
    exit 1
  fi
  for file in SavedGame.json Bests.json; do
    if ! cmp -s "$work/$kind-plain/$file" "$work/$kind-watch/$file"; then
      echo "watch_replay: $kind: watching the replay changed $file" >&2
      exit 1
    fi
  done
  echo "$kind: WATCH REPLAY plays the run to $watched and leaves progress as it was"
}

check_watch endless 55 3301 --scene Endless --seed 3
check_watch level 70 4201 --scene GamePlay --seed 5 --autopilot
