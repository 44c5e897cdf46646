#!/usr/bin/env bash
# With the remote-config and analytics servers accepting connections and never answering, a
# headless run still ends soon after its last frame: shutdown abandons the hung requests
# instead of waiting out their timeouts (set to the longest allowed, 30 s).
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
source_assets="${LANESHIFT_ASSETS:-$(dirname "$game")/assets}"
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT

# One run against a fresh silent server; leaves report.json, requests and times in $work/$1.
attempt() {  # attempt NAME SECONDS
  local run="$work/$1" seconds="$2" port start end
  mkdir -p "$run/data"
  coproc SERVER { exec timeout 120 python3 "$here/silent_server.py" "$run/requests"; }
  server_pid=$SERVER_PID
  read -r port <&"${SERVER[0]}"
  local assets="$run/assets"
  cp -r "$source_assets" "$assets"
  printf '{"address": "http://127.0.0.1:%s/config", "timeoutSeconds": 30}' "$port" \
    >"$assets/resources/RemoteConfigSettings.json"
  printf '{"enabled": true, "uploadAddress": "http://127.0.0.1:%s/events", "batchSize": 1,
    "timeoutSeconds": 30}' "$port" >"$assets/resources/AnalyticsSettings.json"
  # Accepting the privacy notice reaches the main menu, whose first event starts an upload.
  start=$(date +%s.%N)
  "$game" --headless --assets "$assets" --data-dir "$run/data" --seconds "$seconds" \
    --click AcceptPrivacyBtn@4 --report "$run/report.json" 2>"$run/log"
  end=$(date +%s.%N)
  echo "$start $end" >"$run/times"
  exec {SERVER[1]}>&-  # the server writes down what it received and ends
  wait "$server_pid" || true
  server_pid=""
}

# The whole process must end within a generous bound of the run's wall time: this checks for a
# hang on a 30 s timeout, not for speed. A run is only telling when both requests had reached
# the server before it ended; on a busy machine a short run can end first, so it is repeated
# with longer runs, which give the workers more wall time to connect.
check() {
  python3 - "$work/$1" "$2" <<'PY'
import json, sys
run = sys.argv[1]
report = json.load(open(f"{run}/report.json"))
start, end = map(float, open(f"{run}/times").read().split())
assert report["frames"] == int(sys.argv[2]) * 60, report["frames"]
assert report["scene"] == "MainMenu", report["scene"]
whole = end - start
assert whole < report["wallSeconds"] + 3, (whole, report["wallSeconds"])
requests = open(f"{run}/requests").read().splitlines()
hung = "GET /config HTTP/1.1" in requests and "POST /events HTTP/1.1" in requests
print(f"silent server: run {report['wallSeconds']:.2f} s, whole process {whole:.2f} s, "
      f"requests held: {requests}")
sys.exit(0 if hung else 3)
PY
}

for seconds in 10 40 120 300 600; do
  attempt "$seconds" "$seconds"
  status=0
  check "$seconds" "$seconds" || status=$?
  [ "$status" -eq 0 ] && { echo "silent server end-to-end: ok"; exit 0; }
  [ "$status" -eq 3 ] || exit 1
done
echo "silent server: no run had both requests held by the server" >&2
exit 1
