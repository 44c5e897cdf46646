#pragma once
// Names of the 32 object layers, shared by the whole process like project settings. Layers 0
// "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the
// start; the game names the others it uses before looking them up.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Ignored (with a warning) for a layer outside 0..31.
  static void SetLayerName(int layer, std::string name);
  // Bit mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
