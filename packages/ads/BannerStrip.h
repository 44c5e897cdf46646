#pragma once
// Banner strips of both networks, listed while they exist so that the screen can draw them.
#include <memory>
#include <string>
#include <vector>

namespace packages::ads {

struct AdSize {
  int width = 320;
  int height = 50;
  static AdSize Banner() { return {}; }
  bool operator==(const AdSize&) const = default;
};

struct BannerStrip {
  std::string network;
  std::string unit;
  int position = 0;  // the network's own position value
  AdSize size;
  bool loaded = false;
  bool hidden = false;
  bool destroyed = false;
  bool Visible() const { return loaded && !hidden && !destroyed; }
};

void RegisterBannerStrip(std::weak_ptr<const BannerStrip> strip);
// Copies of every visible strip, oldest first.
std::vector<BannerStrip> VisibleBanners();
// Whether the visible strips, oldest first, are drawn as `shown` (same network, unit, position
// and size); allocates nothing, so it can run every frame.
bool VisibleBannersMatch(const std::vector<BannerStrip>& shown);

}  // namespace packages::ads
