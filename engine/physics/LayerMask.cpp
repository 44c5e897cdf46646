/*
 * Resolves layer names by linear search over one table of strings indexed by layer, which lookups
 * and renames share, so a rename affects every later lookup.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Built on the first call, so it is ready even during static initialisation.
std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = [] {
    std::array<std::string, LayerMask::kLayerCount> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings; without this check an empty name would match layer 3 in the
  // initial table.
  if (name.empty()) return -1;
  const auto& names = Names();
  // If layers share a name, the lowest index wins.
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Debug::LogWarning("layer " + std::to_string(layer) + " is out of range; name not set");
    return;
  }
  // An empty name makes the layer unnamed again.
  Names()[layer] = std::move(name);
}

// With the initial names, {"Default", "Water"} gives 1 | 16 = 17.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names)
    if (int layer = NameToLayer(n); layer >= 0) mask |= 1 << layer;
  return mask;
}

}  // namespace engine
