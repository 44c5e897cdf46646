/*
 * Refresh takes a snapshot of the window and the visible banners, fits the element to the window
 * and then places each group; LateUpdate compares against that snapshot to decide whether to run
 * it again. A group's position is worked out afresh from its members' recorded homes each time, so
 * nothing builds up from one layout to the next. Heights grow upwards.
 */
#include "game/monetization/SafeArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "packages/ads/BannerArea.h"

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  const float right = std::max(a.x + a.width, b.x + b.width);
  const float top = std::max(a.y + a.height, b.y + b.height);
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

void SafeArea::KeepClear(const std::vector<engine::RectTransform*>& group) {
  std::vector<Member> members;
  // The present position becomes the home, so do not hand over an element that a banner has
  // already shifted: the shifted place would become its resting place.
  for (engine::RectTransform* rect : group)
    if (rect) members.push_back({rect, rect->AnchoredPosition()});
  if (!members.empty()) groups.push_back(std::move(members));
  Refresh();
}

void SafeArea::OnEnable() {
  Refresh();
}

void SafeArea::LateUpdate() {
  if (packages::ads::WindowArea() == shownWindow &&
      packages::ads::VisibleBannersMatch(shownBanners))
    return;
  Refresh();
}

void SafeArea::Refresh() {
  shownWindow = packages::ads::WindowArea();
  shownBanners = packages::ads::VisibleBanners();
  // Comes before the groups, because the rectangle of a group inside this element can depend on
  // its layout.
  if (fitWindow) FitWindow(shownWindow);
  std::vector<engine::Rect> banners;
  for (const auto& strip : shownBanners) banners.push_back(packages::ads::BannerArea(strip));
  for (auto& group : groups) PlaceGroup(group, banners);
}

void SafeArea::FitWindow(const engine::Rect& window) {
  auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
  if (!rect) rect = &GetGameObject().AddComponent<engine::RectTransform>();
  const engine::GameObject* parent = GetGameObject().Parent();
  const engine::Rect area =
      parent ? engine::RectTransform::ReferenceRectOf(*parent)
             : engine::Rect{0, 0, engine::kReferenceWidth, engine::kReferenceHeight};
  rect->AnchorMin({0, 0});
  rect->AnchorMax({1, 1});
  rect->Pivot({0.5f, 0.5f});
  // The anchors sit on the parent's corners, so the size is given as a difference: a parent 1000
  // wide in a window 1200 wide gets 200, which is 100 beyond each side once the centres meet.
  rect->SizeDelta({window.width - area.width, window.height - area.height});
  rect->AnchoredPosition(window.Center() - area.Center());
}

void SafeArea::PlaceGroup(std::vector<Member>& group, const std::vector<engine::Rect>& banners) {
  bool any = false;
  engine::Rect bounds;
  for (Member& m : group) {
    engine::RectTransform* rect = m.rect.Get();
    if (!rect) continue;
    // Back home before measuring; otherwise the last shift would be counted in the bounds.
    rect->AnchoredPosition(m.home);
    const engine::Rect r = engine::RectTransform::ReferenceRectOf(rect->GetGameObject());
    // The first live member starts the bounds, so the default rectangle is never merged in.
    bounds = any ? Union(bounds, r) : r;
    any = true;
  }
  if (!any) return;
  const float windowMiddle = shownWindow.Center().y;
  float shift = 0;
  for (const engine::Rect& banner : banners) {
    engine::Rect moved = bounds;
    moved.y += shift;
    if (!Overlap(moved, banner)) continue;
    // With a margin of 16, a lower banner from 0 to 100 and a group whose bottom is at 40, the
    // shift is 0 + 100 + 16 - 40 = 76, which puts the bottom at 116.
    if (banner.Center().y >= windowMiddle)
      shift += banner.y - margin - (moved.y + moved.height);
    else
      shift += banner.y + banner.height + margin - moved.y;
  }
  if (shift == 0) return;
  for (Member& m : group)
    if (engine::RectTransform* rect = m.rect.Get())
      rect->AnchoredPosition(m.home + engine::Vec2{0, shift});
}
