#pragma once
// Where the banner strips sit on the screen. The UI's reference area is letterboxed into the
// window (UISystem.h), but a banner, like a real network's, sits at the edge of the window
// itself: its area is given in reference units of the UI and may reach past the reference
// area on a window wider than 16:9 (the sides) or narrower (top and bottom). Screens that must
// stay clear of the banners read the same areas.
#include <vector>

#include "engine/ui/Rect.h"
#include "packages/ads/BannerStrip.h"

namespace packages::ads {

// The whole window in reference units of the UI, for the current screen size.
engine::Rect WindowArea();
// The area the strip takes on the window: its size (2.5 reference units to a banner point) at
// the edge or corner its network's position value names.
engine::Rect BannerArea(const BannerStrip& strip);
// The areas of every visible strip, oldest first.
std::vector<engine::Rect> VisibleBannerAreas();

}  // namespace packages::ads
