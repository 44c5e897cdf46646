// Feeds arbitrary bytes to the reader of a heads-up display's layout file (assets/ui/hud_*.json)
// with the endless display's built-in slots. Every slot answers a placement of finite numbers
// within the reader's ranges (positions within ±10000, sizes from 0 to 10000, anchors and
// pivots within the element) and a font size from 1 to 1000; a slot the text does not set to a
// usable value keeps its built-in one. A text that is no JSON object gives the built-in layout.
#include <cmath>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "scenes/HudLayout.h"
#include "scenes/HudLayouts.h"

namespace {

bool Within(engine::Vec2 v, float low, float high) {
  return std::isfinite(v.x) && std::isfinite(v.y) && v.x >= low && v.x <= high && v.y >= low &&
         v.y <= high;
}

bool Same(const engine::ui::Placement& a, const engine::ui::Placement& b) {
  return a.position == b.position && a.size == b.size && a.anchor == b.anchor && a.pivot == b.pivot;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string_view text = fuzz_support::Text(bytes, size);
  const auto slots = scenes::EndlessHudSlots();
  const scenes::HudLayout layout = scenes::HudLayout::Parse(text, "fuzz", slots);
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  const bool object = root.is_object() && root.contains("elements") && root["elements"].is_object();
  for (const scenes::HudSlot& slot : slots) {
    const engine::ui::Placement at = layout.At(slot.name);
    FUZZ_EXPECT(Within(at.position, -10000, 10000));
    FUZZ_EXPECT(Within(at.size, 0, 10000));
    FUZZ_EXPECT(Within(at.anchor, 0, 1));
    FUZZ_EXPECT(Within(at.pivot, 0, 1));
    if (slot.fontSize > 0) {
      const int font = layout.FontSize(slot.name);
      FUZZ_EXPECT(font >= 1 && font <= 1000);
    }
    if (!object || !root["elements"].contains(slot.name)) {
      FUZZ_EXPECT(Same(at, slot.at));
      FUZZ_EXPECT(layout.GroupOf(slot.name) == slot.group);
    }
  }
  return 0;
}
