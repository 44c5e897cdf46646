#!/usr/bin/env bash
# The main menu's NO ADS buys the ad removal: once the store's Buy is confirmed the banner and
# the cross-promotion icons leave the screen in the same scene, the message dialog says so,
# and the next start of the menu shows neither.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
assets="${LANESHIFT_ASSETS:?LANESHIFT_ASSETS names the built assets folder}"

run() {  # run <report> <seconds> [args...]
  local report="$1" seconds="$2"
  shift 2
  "$game" --headless --data-dir "$work" --assets "$assets" --scene MainMenu --seconds "$seconds" \
    --report "$report" "$@" 2>>"$work/log"
}

run "$work/before.json" 3
run "$work/bought.json" 4 --click RemoveAdsBtn@3.0 --click StoreBuyBtn@3.5
run "$work/after.json" 3
python3 - "$work" <<'PY'
import json, sys
d = sys.argv[1]
before, bought, after = (json.load(open(f"{d}/{n}.json")) for n in ("before", "bought", "after"))
assert before["menu"]["bannerShown"] and before["menu"]["crossPromotionShown"], before["menu"]
assert not bought["menu"]["bannerShown"], bought["menu"]
assert not bought["menu"]["crossPromotionShown"], bought["menu"]
assert "Ads are removed" in bought["texts"].get("MessageText", ""), bought["texts"]
assert json.load(open(f"{d}/SavedGame.json"))["RemoveAds"] is True
assert not after["menu"]["bannerShown"] and not after["menu"]["crossPromotionShown"], after["menu"]
PY
! grep -q "no button named" "$work/log"
echo "remove ads end-to-end: ok"
