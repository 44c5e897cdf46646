#!/usr/bin/env bash
# Each file a start reads from the data folder, replaced by something hostile (a FIFO, a link to
# /dev/zero, a directory, a 50 MB file, a text nested 10,000 levels deep): the start finishes,
# exits 0 and logs exactly one warning, naming the file; whatever is not a file is moved aside,
# and the file written in its place is a plain one. Every run has a time-out, so a start that
# blocks on a FIFO fails instead of hanging the suite. The remote-config cache is read only when
# a fetch fails, and a fetch completes on a worker a run may end before; its table is in the
# remote-config tests, which wait for the fetch.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

place() {  # kind, path
  case "$1" in
    fifo) mkfifo "$2" ;;
    devzero) ln -s /dev/zero "$2" ;;
    directory) mkdir "$2" && printf '{}' >"$2/inside.json" ;;
    huge) truncate -s 50M "$2" ;;
    deep) python3 -c 'import sys; sys.stdout.write("{\"a\": " + "[" * 10000 + "]" * 10000 + "}")' >"$2" ;;
  esac
}

run() {  # name, scene (the main menu reads the receipts)
  mkdir -p "$work/$1/data"
  local status=0
  timeout 120 "$game" --headless --data-dir "$work/$1/data" --scene "$2" \
    --seconds 3 --report "$work/$1/report.json" 2>"$work/$1/log" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$1: exit status $status" >&2
    tail -5 "$work/$1/log" >&2
    exit 1
  fi
}

# What a clean start logs, so the table below counts only what the bad file adds.
run clean SplashScreen
run clean-menu MainMenu

names=()
for file in SavedGame.json prefs.json iap_receipts.json; do
  scene=SplashScreen
  [ "$file" = iap_receipts.json ] && scene=MainMenu
  for kind in fifo devzero directory huge deep; do
    name="$file-$kind"
    mkdir -p "$work/$name/data"
    place "$kind" "$work/$name/data/$file"
    run "$name" "$scene"
    names+=("$name")
  done
done

python3 - "$work" "${names[@]}" <<'PY'
import json, os, stat, sys
work, names = sys.argv[1], sys.argv[2:]

def report(name):
    return json.load(open(f"{work}/{name}/report.json"))

for clean in ("clean", "clean-menu"):
    counts = report(clean)["log"]
    assert counts["warning"] == 0 and counts["error"] == 0, (clean, counts)

for name in names:
    file, kind = name.rsplit("-", 1)
    data = f"{work}/{name}/data"
    counts = report(name)["log"]
    warnings = [l for l in open(f"{work}/{name}/log") if l.startswith("warning:")]
    assert counts["error"] == 0, (name, counts)
    assert counts["warning"] == 1, (name, counts, warnings)
    assert file in warnings[0], (name, warnings)
    # What cannot be overwritten by a save is moved aside; the rest is replaced or left alone.
    if kind in ("fifo", "devzero", "directory"):
        assert os.path.lexists(f"{data}/{file}.damaged-1"), (name, os.listdir(data))
    # The save is written again at once; settings only when one changes.
    path = f"{data}/{file}"
    if file == "SavedGame.json" or (file == "prefs.json" and os.path.lexists(path)):
        assert stat.S_ISREG(os.lstat(path).st_mode), (name, os.listdir(data))
print(f"{len(names)} bad data files: ok")
PY
