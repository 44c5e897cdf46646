#!/usr/bin/env bash
# Exit codes: a report that cannot be written in full exits with 1 and says why; a run length
# that gives no frame or too many is a usage error (2); a plain run exits with 0.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

expect() {  # expect CODE STDERR-TEXT ARGS...
  local code="$1" text="$2" got=0
  shift 2
  "$game" --headless --data-dir "$dir" "$@" >"$dir/out" 2>"$dir/err" || got=$?
  if [ "$got" -ne "$code" ] || ! grep -qF -- "$text" "$dir/err"; then
    echo "laneshift $*: exit $got, expected $code with '$text'" >&2
    cat "$dir/err" >&2
    exit 1
  fi
}

"$game" --headless --data-dir "$dir" --frames 2 --report "$dir/report.json" 2>/dev/null
python3 -c "import json; assert json.load(open('$dir/report.json'))['frames'] == 2"

expect 1 "laneshift: cannot write the report to /dev/full: No space left on device" \
  --frames 2 --report /dev/full
expect 1 "laneshift: cannot write the report to $dir/none/r.json: No such file or directory" \
  --frames 2 --report "$dir/none/r.json"
# A full standard output.
got=0
"$game" --headless --data-dir "$dir" --frames 2 --report - >/dev/full 2>"$dir/err" || got=$?
[ "$got" -eq 1 ] || { echo "--report - into a full stdout: exit $got" >&2; exit 1; }
grep -qF "laneshift: cannot write the report to standard output" "$dir/err"

for seconds in 0 -1 nan inf 1e400; do
  expect 2 "laneshift: --seconds needs a positive number" --seconds "$seconds"
done
for seconds in 1e-300 0.001; do
  expect 2 "gives no frame" --seconds "$seconds"
done
for seconds in 1e18 1e300; do
  expect 2 "gives more than 1000000000 frames" --seconds "$seconds"
done
expect 2 "gives no frame" --seconds 0.4 --fps 1
for frames in 0 -3 1000000001 99999999999999999999; do
  expect 2 "laneshift: --frames needs a whole number from 1 to 1000000000" --frames "$frames"
done
for fps in 0 nan 1e300; do
  expect 2 "laneshift: --fps needs a number from 1 to 1000" --frames 2 --fps "$fps"
done
grep -q "^usage: laneshift" "$dir/err"  # the usage follows the message
echo "exit codes end-to-end: ok"
