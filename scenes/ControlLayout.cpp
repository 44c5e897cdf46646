/*
 * Computes where a HUD slot goes when the layout is mirrored. The placement functions read the
 * slot from the HudLayout, leave it alone when no mirroring is asked, and otherwise pass it
 * through Mirrored.
 */
#include "scenes/ControlLayout.h"

namespace scenes {

// Anchor and pivot flip along with the offset: x 40 from anchor 0 becomes -40 from anchor 1, the
// same distance from the opposite edge.
engine::ui::Placement Mirrored(const engine::ui::Placement& at) {
  engine::ui::Placement m = at;
  m.position.x = -at.position.x;
  m.anchor.x = 1 - at.anchor.x;
  m.pivot.x = 1 - at.pivot.x;
  return m;
}

std::string MirrorPartner(std::string_view slot) {
  const std::size_t cut = slot.rfind('/');
  const std::string_view folder = cut == std::string_view::npos ? "" : slot.substr(0, cut + 1);
  const std::string_view name = cut == std::string_view::npos ? slot : slot.substr(cut + 1);
  if (name == "LEFT") return std::string(folder) + "RIGHT";
  if (name == "RIGHT") return std::string(folder) + "LEFT";
  return std::string(slot);
}

bool IsControlSlot(const HudLayout& layout, std::string_view slot) {
  const std::string_view group = layout.GroupOf(slot);
  return group.ends_with(" pads") || group.ends_with(" pad");
}

engine::ui::Placement ControlPlacement(const HudLayout& layout, std::string_view slot,
                                       bool mirrored) {
  if (!mirrored || !IsControlSlot(layout, slot)) return layout.At(slot);
  // Taking the partner's place keeps the order: with LEFT at 100 and RIGHT at 300 from the left
  // edge, LEFT lands 300 and RIGHT 100 from the right edge.
  return Mirrored(layout.At(MirrorPartner(slot)));
}

engine::ui::Placement SidePlacement(const HudLayout& layout, std::string_view slot, bool mirrored) {
  if (!mirrored) return layout.At(slot);
  if (IsControlSlot(layout, slot)) return ControlPlacement(layout, slot, true);
  const engine::ui::Placement at = layout.At(slot);
  return at.anchor.x == 0.5f ? at : Mirrored(at);
}

}  // namespace scenes
