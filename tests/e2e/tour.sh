#!/usr/bin/env bash
# One process walks every main road a player takes: splash, consent, main menu, car selection,
# an endless run left from its pause screen, then career, the first level and home from the
# race's pause screen. In the sanitized suite any memory fault on the way fails this test.
set -euo pipefail
game="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

"$game" --headless --data-dir "$dir/data" --scene SplashScreen --seed 3 --seconds 45 \
  --click AcceptPrivacyBtn@4 --click PlayBtn@8 --click ChoosePlayer@9 \
  --click OnClickEndlessModeButton@10 --click PauseGame@14 --click ExitGame@14.5 \
  --click PlayBtn@19 --click ChoosePlayer@20 --click CareerModeButton@26 \
  --click OnClickCareerModeButton@26.5 --click Level01@27.5 --click OnClickPlay@28 \
  --click OnClickPauseButton@38 --click OnClickHomeButton@38.5 \
  --report "$dir/report.json" 2>"$dir/log"
python3 - "$dir" <<'PY'
import json, sys
d = sys.argv[1]
report = json.load(open(f"{d}/report.json"))
log = open(f"{d}/log").read()
assert report["scene"] == "MainMenu", report["scene"]
assert report["log"]["error"] == 0, report["log"]
assert "no button named" not in log, [l for l in log.splitlines() if "no button" in l]
assert report["menu"]["gameMode"] == "Career", report["menu"]
print("tour: back at the main menu after", report["frames"], "frames")
PY
