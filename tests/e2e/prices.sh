#!/usr/bin/env bash
# Real-money prices have one source, the store's product catalogue: the purchase window of a
# locked car and of a locked free-ride track shows what the store's own sheet then charges, and
# the sheet names the car or track as the screen does.
set -euo pipefail
game="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
assets="${LANESHIFT_ASSETS:?LANESHIFT_ASSETS names the built assets folder}"

run() {  # run <name> <seconds> [args...]
  local name="$1" seconds="$2"
  shift 2
  mkdir -p "$work/$name"
  "$game" --headless --data-dir "$work/$name" --assets "$assets" --scene MainMenu \
    --seconds "$seconds" --report "$work/$name.json" "$@" 2>>"$work/log"
}

# The fourth car, its purchase window and the store's sheet for its real-money button.
run car 2.6 --click PlayBtn@0.5 --click NextPlayer@0.8 --click NextPlayer@1.0 \
  --click NextPlayer@1.2 --click PurchasePlayerButton@1.5 --click RealButton@2.0
# The second free-ride track, the same way.
run track 3.1 --click PlayBtn@0.5 --click ChoosePlayer@0.8 --click FreeModeButton@1.2 \
  --click NextButton@1.6 --click BuyButton@2.0 --click RealButton@2.5
python3 - "$work" "$assets/catalogue" <<'PY'
import json, sys
work, catalogue = sys.argv[1], sys.argv[2]
products = {p["id"]: p for p in json.load(open(f"{catalogue}/products.json"))["products"]}
car = json.load(open(f"{catalogue}/cars.json"))["cars"][3]
track = json.load(open(f"{catalogue}/tracks.json"))["tracks"][1]
for name, item, shown in (("car", car, "PlayerName"), ("track", track, "NameText")):
    texts = json.load(open(f"{work}/{name}.json"))["texts"]
    product = products[item["productId"]]
    window_price = product["price"].lstrip("$") + "$"
    assert texts[shown] == item["name"], (name, texts[shown])
    assert texts["RealPrice"] == window_price, (name, texts["RealPrice"], product["price"])
    assert texts["StorePrice"] == product["price"], (name, texts["StorePrice"])
    assert texts["StoreProductTitle"] == item["name"], (name, texts["StoreProductTitle"])
PY
! grep -q "no button named" "$work/log"
echo "prices end-to-end: ok"
