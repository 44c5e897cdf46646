#!/usr/bin/env bash
# Start-up flow: the splash stays its full 3 s, a fresh data folder then shows the consent
# screen until it is accepted and passes on to "MainMenu"; a later start passes the consent
# screen by itself without showing its panel.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

run() {  # run <data folder> <report> <args...>
  local data="$1" report="$2"
  shift 2
  "$game" --headless --data-dir "$data" --report "$report" --verbose "$@" 2>>"$data.log"
}
check() {  # check <report> <python expression over r (report) and p (prefs)>
  python3 - "$1" "$2" "$3" <<'PY'
import json, os, sys
r = json.load(open(sys.argv[1]))
prefs = os.path.join(sys.argv[2], "prefs.json")
p = json.load(open(prefs)) if os.path.exists(prefs) else {}
texts = r.get("texts", {})
panel = any(k.endswith("AcceptPrivacyBtn/Caption") for k in texts)
assert eval(sys.argv[3]), (sys.argv[3], r["scene"], p, texts)
PY
}

# Still on the splash just before its time is up; the progress record is already saved.
first="$dir/first"
mkdir -p "$first"
run "$first" "$dir/r0.json" --seconds 2.9
check "$dir/r0.json" "$first" 'r["scene"] == "SplashScreen" and "Consent" not in p'
test -f "$first/SavedGame.json"

# Without an answer the consent panel stays; the key now exists with 0.
run "$first" "$dir/r1.json" --seconds 10 --click OpenPolicyBtn@4
check "$dir/r1.json" "$first" 'r["scene"] == "Consent" and panel and p["Consent"] == 0'
grep -q "quelmar.example.com/privacy" "$first.log"

# Not accepted yet: shown again; accepting passes on to the main menu 2 s later.
run "$first" "$dir/r2.json" --seconds 7 --click AcceptPrivacyBtn@4
check "$dir/r2.json" "$first" 'r["scene"] == "MainMenu" and p["Consent"] == 1'

# A later start passes the consent screen without its panel, after its 2 s wait.
run "$first" "$dir/r3.json" --seconds 4
check "$dir/r3.json" "$first" 'r["scene"] == "Consent" and not panel'
run "$first" "$dir/r4.json" --seconds 5.5
check "$dir/r4.json" "$first" 'r["scene"] == "MainMenu" and r["log"]["error"] == 0'
echo "splash and consent end-to-end: ok"
