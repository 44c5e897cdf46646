#!/usr/bin/env bash
# How much of one core the windowed game takes on a screen left alone, under a virtual X server:
#   bench/window_cpu.sh GAME SECONDS [laneshift arguments...]
#   bench/window_cpu.sh build/bench/laneshift 20 --scene MainMenu
#   bench/window_cpu.sh build/bench/laneshift 20 --scene MainMenu --click PlayBtn@0.5
# The game runs in free play; after 3 s of start-up the process's user and system time
# (/proc/PID/stat) is read, again SECONDS later, and the game is closed to write its report.
# Prints the share of one core, the frame rate over the whole run and the report's window section.
set -euo pipefail
if [ -z "${LANESHIFT_WINDOW_CPU_X:-}" ]; then
  LANESHIFT_WINDOW_CPU_X=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi
game="$(realpath "$1")"
seconds="$2"
shift 2
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

# Fields after the command name's closing parenthesis: utime and stime are the 12th and 13th.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

"$game" --data-dir "$dir/data" --report "$dir/report.json" "$@" >"$dir/log" 2>&1 &
pid=$!
sleep 3
t0=$(cpu_ticks $pid)
w0=$(date +%s.%N)
sleep "$seconds"
t1=$(cpu_ticks $pid)
w1=$(date +%s.%N)
kill $pid
wait $pid || true
python3 - "$t0" "$t1" "$w0" "$w1" "$(getconf CLK_TCK)" "$dir/report.json" <<'PY'
import json, sys
t0, t1, w0, w1, hz = map(float, sys.argv[1:6])
report = json.load(open(sys.argv[6]))
rate = report["frames"] / report["wallSeconds"]
print(f"{100 * (t1 - t0) / hz / (w1 - w0):.1f}% of one core over {w1 - w0:.1f} s, "
      f"{rate:.1f} frames a second; window {json.dumps(report.get('window', {}))}")
PY
