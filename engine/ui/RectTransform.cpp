/*
 * Computes rectangles from anchors, pivot and size. The recursion climbs to the root, then fits
 * each object into its parent's area on the way back; nothing is cached, so a query reflects the
 * current values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
constexpr Rect kReferenceArea{0, 0, kReferenceWidth, kReferenceHeight};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
  anchorMin = anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
  pivot = pivotAt;
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  // The pivot is kept; with zero position and size delta it cancels out.
  sizeDelta = {0, 0};
}

Rect RectTransform::ReferenceRect() const {
  return ReferenceRectOf(GetGameObject());
}

Rect RectTransform::ScreenRect() const {
  return UISystem::Get().ReferenceToScreen(ReferenceRect());
}

Rect RectTransform::ReferenceRectOf(const GameObject& object) {
  const GameObject* parent = object.Parent();
  return RectWithin(object, parent ? ReferenceRectOf(*parent) : kReferenceArea);
}

Rect RectTransform::RectWithin(const GameObject& object, const Rect& area) {
  if (object.GetComponent<Canvas>()) return kReferenceArea;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  // An object without a RectTransform passes its parent's area on to its children.
  if (!rt) return area;
  const Vec2 size{area.width, area.height};
  const Vec2 lo = area.Min() + size * rt->anchorMin;
  const Vec2 hi = area.Min() + size * rt->anchorMax;
  // Equal anchors give a zero span, so sizeDelta is the whole size; anchors 0 and 1 across 400
  // with a delta of -20 give 380.
  const Vec2 own = (hi - lo) + rt->sizeDelta;
  const Vec2 pivotAt = lo + (hi - lo) * rt->pivot + rt->anchoredPosition;
  const Vec2 corner = pivotAt - own * rt->pivot;
  return {corner.x, corner.y, own.x, own.y};
}

}  // namespace engine
