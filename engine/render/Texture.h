#pragma once
// Textures by name. The built-in textures are generated in code on first use (no image files);
// others may be added at run time, replacing any texture of the same name.
//   "asphalt"   dark road surface with grain
//   "road"      asphalt with a dashed centre line and solid edges (u across, v along)
//   "grass"     mottled green
//   "sand"      desert ground
//   "snow"      white ground with blue shade
//   "windows"   facade with a grid of lit and dark windows
//   "concrete"  grey panels (bridges, kerbs)
//   "glow"      soft white radial spot, transparent at the edge (lamps, particles)
//   "flare"     radial spot with a star of rays
//   "blob"      dark soft spot for shadows
//   "white"     a single white pixel
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named apart from the UI's Image component: two classes of one name in one namespace would
// break the program even where no file sees both.
struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel
};

class Textures {
 public:
  // The texture of that name, generating a built-in on first request; null when unknown, with
  // one warning per unknown name (an empty name asks for no texture and is not reported).
  static std::shared_ptr<const TextureImage> Find(std::string_view name);
  // Whether Find would give a texture for this name (one added, or a built-in), without
  // generating or reporting anything.
  static bool Has(std::string_view name);
  // Adds or replaces a texture; the version grows so renderers upload it again.
  static void Add(std::string name, TextureImage image);
  static std::uint64_t Version();
  static const std::vector<std::string>& BuiltInNames();
};

}  // namespace engine
