#pragma once
// The part of the window a screen may use while banners show. The element carrying it is laid
// over the whole window (the UI's reference area is letterboxed into the window, so at 4:3 the
// element reaches above and below it and at 21:9 beside it), and each group of elements it
// keeps clear is moved, as one, out from under every visible banner strip (BannerArea.h):
// straight down from a banner in the upper half of the window, straight up from one in the
// lower half, by just enough to leave the margin between them. A group that no banner covers
// stays at the position it had when it was handed over, and returns there when the banner
// goes. The layout follows the window and the banners in LateUpdate, after the frame's game
// code and before it is drawn; a frame where neither changed costs a comparison and allocates
// nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "packages/ads/BannerStrip.h"

namespace engine {
class RectTransform;
}

class SafeArea : public engine::Behaviour {
 public:
  // Reference units left between a banner and a group moved out from under it.
  float margin = 16;
  // Off: the element keeps its own placement and only the groups are kept clear.
  bool fitWindow = true;

  // The members move together: their rectangles' union is what must clear the banners. Their
  // present anchored positions are their places while no banner covers them.
  void KeepClear(const std::vector<engine::RectTransform*>& group);
  // Lays the element and the groups out for the window and banners of this moment.
  void Refresh();

  void LateUpdate() override;

 protected:
  void OnEnable() override;

 private:
  struct Member {
    engine::Ref<engine::RectTransform> rect;
    engine::Vec2 home;
  };
  void FitWindow(const engine::Rect& window);
  void PlaceGroup(std::vector<Member>& group, const std::vector<engine::Rect>& banners);

  std::vector<std::vector<Member>> groups;
  engine::Rect shownWindow{0, 0, -1, -1};
  std::vector<packages::ads::BannerStrip> shownBanners;
};
